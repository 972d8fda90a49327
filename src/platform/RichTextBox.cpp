#include "platform/RichTextBox.h"

#include "platform/Screen.h"
#include "platform/Twips.h"
#include "platform/rtf/RichTextReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

namespace {

float pixelsToTwips(qreal pixels)
{
    return std::round(static_cast<float>(pixels) * Screen::TwipsPerPixelX());
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Read only, but the reader may select, copy and page through with the keyboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

RichTextLoadResult RichTextBox::LoadFile(const QString& FileName)
{
    using Outcome = RichTextLoadResult::Outcome;
    clear();
    QFile file(FileName);
    if (!QFileInfo(file).exists()) {
        return {Outcome::Missing, QStringLiteral("there is no such file")};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {Outcome::Unreadable, file.errorString()};
    }
    // Read one byte more than allowed, to tell a file at the limit from a larger one.
    const QByteArray rtf = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        return {Outcome::Unreadable, file.errorString()};
    }
    if (rtf.size() > MaxFileSize) {
        return {Outcome::TooLarge,
                QStringLiteral("the file is larger than %1 MB").arg(MaxFileSize / (1024 * 1024))};
    }
    const RichTextReadResult read = ReadRichText(rtf, *document(), Screen::TwipsPerPixelX());
    switch (read.outcome) {
    case RichTextReadResult::Outcome::Complete:
        return {};
    case RichTextReadResult::Outcome::Partial:
        return {Outcome::Partial, read.problem};
    case RichTextReadResult::Outcome::NotRichText:
        break;
    }
    return {Outcome::NotRichText, read.problem};
}

int RichTextBox::TextLength() const
{
    return document()->characterCount() - 1;
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, TextLength()));
    setTextCursor(cursor);
}

void RichTextBox::setSelLength(int length)
{
    const int start = SelStart();
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + std::max(0, length), start, TextLength()),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

float RichTextBox::SelIndent() const
{
    return pixelsToTwips(document()->findBlock(SelStart()).blockFormat().leftMargin());
}

float RichTextBox::SelRightIndent() const
{
    return pixelsToTwips(document()->findBlock(SelStart()).blockFormat().rightMargin());
}

void RichTextBox::setSelIndent(float twips)
{
    QTextBlockFormat format;
    format.setLeftMargin(static_cast<double>(twips) / Screen::TwipsPerPixelX());
    textCursor().mergeBlockFormat(format);
}

void RichTextBox::setSelRightIndent(float twips)
{
    QTextBlockFormat format;
    format.setRightMargin(static_cast<double>(twips) / Screen::TwipsPerPixelX());
    textCursor().mergeBlockFormat(format);
}

void RichTextBox::setLeft(float left)
{
    m_left = left;
    placeWidget();
}

void RichTextBox::setTop(float top)
{
    m_top = top;
    placeWidget();
}

void RichTextBox::setWidth(float width)
{
    m_width = width;
    placeWidget();
}

void RichTextBox::setHeight(float height)
{
    m_height = height;
    placeWidget();
}

void RichTextBox::placeWidget()
{
    setGeometry(TwipsToPixelsX(m_left), TwipsToPixelsY(m_top), std::max(0, TwipsToPixelsX(m_width)),
                std::max(0, TwipsToPixelsY(m_height)));
}
