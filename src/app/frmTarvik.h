#pragma once

#include "platform/Printer.h"

#include <QMainWindow>
#include <array>
#include <functional>

class Destination;
class PictureBox;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

// The main window: the green option panel on the left (face, print colour, spots per
// page, Print) and the preview page on the right, redrawn on every option change. Its
// controls are public, as the page fitting, the layouts and the other windows reach them
// through the one main window.
class frmTarvik final : public QMainWindow {
    Q_OBJECT

public:
    // Where the window asks, before every redraw, which printer the page goes to.
    using PrinterSource = std::function<Printer()>;

    explicit frmTarvik(PrinterSource printerSource = &Printer::SystemDefault);
    ~frmTarvik() override;

    // The load handler: creates the extra boxes, selects the default options (which
    // draws the first preview) and shows the window.
    void Form_Load();

    void optTarget_Click(qint16 Index);
    void optColor_Click(qint16 Index);
    void optLayout_Click(qint16 Index);

    // Lays out Spot spots on the destination and draws one face per spot.
    void DrawEverything(Destination& Destination, qint16 Spot);

    // The index of the selected "N - Spot" button (the last one, should several be), or -1.
    qint16 SelectedLayoutIndex() const;

    // The printer the preview takes its page shape from.
    Printer CurrentPrinter() const;

    // The inside (client) area below the menu bar, in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // The window's outer top-left corner, in twips of the screen.
    float Top() const;
    float Left() const;
    void setTop(float top);
    void setLeft(float left);

    PictureBox* pbPage = nullptr;
    std::array<PictureBox*, 6> pbTarget{};
    std::array<PictureBox*, 6> pbInvisiblePrint{};
    QGroupBox* fraTarget = nullptr;
    std::array<QRadioButton*, 3> optTarget{};
    QGroupBox* fraColor = nullptr;
    std::array<QRadioButton*, 3> optColor{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QGroupBox* fraLayout = nullptr;
    std::array<QRadioButton*, 6> optLayout{};
    QLabel* lblBackground = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuUserManual = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void wireEvents();
    void clearAndHideSpots();

    PrinterSource m_printerSource;
    QWidget* m_client = nullptr;
};
