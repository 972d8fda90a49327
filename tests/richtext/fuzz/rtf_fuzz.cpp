// libFuzzer entry: any bytes through the rich-text reader, then laid out as the manual
// window would. The reader must return on every input, within the fuzzer's time and
// memory limits, without a fault the address sanitizer can see.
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
    QTextDocument document;
    ReadRichText(QByteArrayView(data, static_cast<qsizetype>(size)), document, 15.0);
    document.setTextWidth(580);
    document.documentLayout()->documentSize();
    return 0;
}
