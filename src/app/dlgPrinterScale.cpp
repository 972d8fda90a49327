#include "app/dlgPrinterScale.h"

#include "app/Settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A length as the user reads it off a ruler, in the user's notation.
QString lengthText(double millimetres)
{
    return QLocale().toString(millimetres, 'f', 1);
}

QString percentText(const std::optional<double>& factor)
{
    return factor ? QLocale().toString(*factor * 100, 'f', 2) + QStringLiteral(" %")
                  : QStringLiteral("\u2013");
}

} // namespace

dlgPrinterScale::dlgPrinterScale(QString iniFile, const QString& printerName,
                                 CalibrationRulers nominal, QWidget* parent,
                                 MessageSink showMessage)
    : QDialog(parent)
    , m_iniFile(std::move(iniFile))
    , m_printerName(printerName)
    , m_nominal(nominal)
    , m_showMessage(std::move(showMessage))
{
    if (!m_showMessage) {
        m_showMessage = [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
            QMessageBox box(icon, title, text, QMessageBox::Ok, this);
            box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            box.exec();
        };
    }
    setObjectName(QStringLiteral("dlgPrinterScale"));
    setWindowTitle(tr("Printer Scale"));

    auto* intro = new QLabel(tr("Print the calibration page on %1, measure its two rulers "
                                "from 0 to their last mark, and enter the lengths you measured.")
                                 .arg(printerName),
                             this);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);

    const std::optional<PrinterScale> stored = ReadPrinterScale(m_iniFile, printerName);
    const PrinterScale scale = stored.value_or(PrinterScale{});
    const auto lengthRow = [this](QLineEdit*& edit, QLabel*& percent, double measured) {
        auto* row = new QHBoxLayout;
        edit = new QLineEdit(lengthText(measured), this);
        percent = new QLabel(this);
        percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance(
            QStringLiteral("000.00 %")));
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(edit);
        row->addWidget(new QLabel(tr("mm"), this));
        row->addWidget(percent);
        connect(edit, &QLineEdit::textChanged, this, &dlgPrinterScale::showPercentages);
        return row;
    };
    auto* form = new QFormLayout;
    form->addRow(tr("&Horizontal ruler (%1 mm):").arg(nominal.HorizontalMm),
                 lengthRow(txtHorizontal, lblHorizontalPercent,
                           MeasuredLength(nominal.HorizontalMm, scale.Horizontal)));
    form->addRow(tr("&Vertical ruler (%1 mm):").arg(nominal.VerticalMm),
                 lengthRow(txtVertical, lblVerticalPercent,
                           MeasuredLength(nominal.VerticalMm, scale.Vertical)));
    txtHorizontal->setObjectName(QStringLiteral("txtHorizontal"));
    txtVertical->setObjectName(QStringLiteral("txtVertical"));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this);
    cmdReset = buttons->button(QDialogButtonBox::Reset);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdReset->setEnabled(stored.has_value());
    connect(buttons, &QDialogButtonBox::accepted, this, &dlgPrinterScale::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &dlgPrinterScale::reject);
    connect(cmdReset, &QPushButton::clicked, this, &dlgPrinterScale::reset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    showPercentages();
}

void dlgPrinterScale::showPercentages()
{
    lblHorizontalPercent->setText(
        percentText(ScaleFactor(txtHorizontal->text(), m_nominal.HorizontalMm)));
    lblVerticalPercent->setText(percentText(ScaleFactor(txtVertical->text(), m_nominal.VerticalMm)));
}

void dlgPrinterScale::accept()
{
    const std::optional<double> horizontal =
        ScaleFactor(txtHorizontal->text(), m_nominal.HorizontalMm);
    const std::optional<double> vertical = ScaleFactor(txtVertical->text(), m_nominal.VerticalMm);
    if (!horizontal || !vertical) {
        m_showMessage(
            QMessageBox::Warning, windowTitle(),
            tr("Enter each length in millimetres as you measured it. It must give a scale from "
               "%1 % to %2 % of the nominal length.")
                .arg(QLocale().toString(MinScaleFactor * 100, 'f', 0),
                     QLocale().toString(MaxScaleFactor * 100, 'f', 0)));
        (horizontal ? txtVertical : txtHorizontal)->setFocus();
        return;
    }
    if (!WritePrinterScale(m_iniFile, m_printerName, {*horizontal, *vertical})) {
        m_showMessage(QMessageBox::Warning, windowTitle(),
                      tr("The scale could not be stored in the settings file."));
        return;
    }
    QDialog::accept();
}

void dlgPrinterScale::reset()
{
    if (!RemovePrinterScale(m_iniFile, m_printerName)) {
        m_showMessage(QMessageBox::Warning, windowTitle(),
                      tr("The scale could not be removed from the settings file."));
        return;
    }
    QDialog::accept();
}
