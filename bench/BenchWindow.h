#pragma once

#include "app/frmTarvik.h"

#include <QRadioButton>

#include <memory>

// A loaded main window whose printer is a PDF file on Letter paper, with the face and
// number of spots selected.
inline std::unique_ptr<frmTarvik> makeBenchWindow(const QString& pdfFile, int face, int spots)
{
    auto window = std::make_unique<frmTarvik>([pdfFile] {
        return Printer::PdfFile(pdfFile, QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    });
    window->setMessageSink([](QMessageBox::Icon, const QString&, const QString&) {});
    window->Form_Load();
    window->optTarget[face - 1]->setChecked(true);
    window->optLayout[spots - 1]->setChecked(true);
    return window;
}
