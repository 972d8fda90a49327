#include "FileHelpers.h"
#include "app/Settings.h"
#include "app/basTarvik.h"
#include "app/dlgPrinterScale.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString PrinterName = u"office"_s;
constexpr CalibrationRulers Letter{150, 200};

} // namespace

// The Printer Scale dialog in-process, with its messages caught; what it stores is read
// back from the settings file.
class TestPrinterScaleDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        InitSettingsPath(m_dir.path());
        QFile::remove(basTarvik.IniFile);
        m_messages.clear();
    }

    void storesWhatTheLengthsGive_data()
    {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("stored"); // empty: a message, and nothing stored
        QTest::newRow("true") << u"150"_s << u"1.0000 0.9804"_s;
        QTest::newRow("short") << u"148.5"_s << u"1.0101 0.9804"_s;
        QTest::newRow("zero") << u"0"_s << QString();
        QTest::newRow("negative") << u"-3"_s << QString();
        QTest::newRow("not a number") << u"abc"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("out of range") << u"200"_s << QString();
    }

    void storesWhatTheLengthsGive()
    {
        QFETCH(QString, horizontal);
        QFETCH(QString, stored);
        dlgPrinterScale dialog(basTarvik.IniFile, PrinterName, Letter, nullptr, sink());
        dialog.txtHorizontal->setText(horizontal);
        dialog.txtVertical->setText(u"204"_s);
        dialog.accept();
        if (stored.isEmpty()) {
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages.first().contains(u"90 % to 110 %"_s), qPrintable(m_messages.first()));
            QVERIFY(!QFile::exists(basTarvik.IniFile));
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        } else {
            QVERIFY(m_messages.isEmpty());
            QCOMPARE(ReadBytes(basTarvik.IniFile),
                     "[Printer Scale]\r\noffice=" + stored.toLatin1() + "\r\n");
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    void prefilledFromTheNominalOrTheStoredLengths()
    {
        {
            dlgPrinterScale dialog(basTarvik.IniFile, PrinterName, Letter, nullptr, sink());
            QCOMPARE(dialog.txtHorizontal->text(), u"150.0"_s);
            QCOMPARE(dialog.txtVertical->text(), u"200.0"_s);
            QCOMPARE(dialog.lblHorizontalPercent->text(), u"100.00 %"_s);
            QVERIFY(!dialog.cmdReset->isEnabled());
        }
        QVERIFY(WritePrinterScale(basTarvik.IniFile, PrinterName, {1.0101, 0.9804}));
        dlgPrinterScale dialog(basTarvik.IniFile, PrinterName, Letter, nullptr, sink());
        QCOMPARE(dialog.txtHorizontal->text(), u"148.5"_s);
        QCOMPARE(dialog.txtVertical->text(), u"204.0"_s);
        QCOMPARE(dialog.lblHorizontalPercent->text(), u"101.01 %"_s);
        QCOMPARE(dialog.lblVerticalPercent->text(), u"98.04 %"_s);
        dialog.txtVertical->setText(u"abc"_s);
        QCOMPARE(dialog.lblVerticalPercent->text(), u"\u2013"_s);
    }

    void resetRemovesTheKey()
    {
        WriteBytes(basTarvik.IniFile, "[Printer Scale]\r\noffice=1.0200 0.9800\r\nother=1 1\r\n");
        dlgPrinterScale dialog(basTarvik.IniFile, PrinterName, Letter, nullptr, sink());
        QVERIFY(dialog.cmdReset->isEnabled());
        QTest::mouseClick(dialog.cmdReset, Qt::LeftButton);
        QCOMPARE(ReadBytes(basTarvik.IniFile), QByteArray("[Printer Scale]\r\nother=1 1\r\n"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_messages.isEmpty());
    }

private:
    dlgPrinterScale::MessageSink sink()
    {
        return [this](QMessageBox::Icon, const QString&, const QString& text) {
            m_messages << text;
        };
    }

    QTemporaryDir m_dir;
    QStringList m_messages;
};

QTEST_MAIN(TestPrinterScaleDialog)
#include "tst_printerscaledialog.moc"
