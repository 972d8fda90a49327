// libFuzzer entry: any bytes through the rich-text reader, then laid out whole as the
// manual window lays them out. Reading and laying out must end on every input, within the
// fuzzer's short time and memory limits, without a fault the address sanitizer can see.
#include "platform/rtf/RichTextReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Laying text out needs fonts, so a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static const std::unique_ptr<QGuiApplication> app =
        std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The manual window's text width at 15 twips per pixel: its 8755-twip box less the
    // frame and the vertical scroll bar.
    constexpr double ManualTextWidth = 560;
    QTextDocument document;
    ReadRichText(QByteArrayView(data, static_cast<qsizetype>(size)), document, 15.0,
                 ManualTextWidth);
    document.setTextWidth(ManualTextWidth);
    document.documentLayout()->documentSize();
    return 0;
}
