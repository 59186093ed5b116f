// Without any Chinese font the program still opens its window, and standard
// error says once, in the program's own line, which package brings one. The
// test runs this executable again as the program, offscreen, under a
// fontconfig configuration of its own.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "gui_test_support.h"
#include "platform/framework/framework.h"
#include "platform/framework/win_main.h"

namespace {

constexpr char kChildVariable[] = "QUORLIN_FONT_TEST_CHILD";

// The program's part: start as the program starts, open the main dialog's
// template and say whether its window was shown.
int RunAsProgram(int argc, char** argv) {
    AfxWinInit(argc, argv);
    bool shown = false;
    {
        CDialog dialog(IDD_CONVERTER_DIALOG);
        RunModal(dialog, [&](QWidget& window) { shown = window.isVisible(); });
    }
    AfxWinTerm();
    std::puts(shown ? "shown" : "not shown");
    return shown ? 0 : 1;
}

struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

ProgramRun RunProgram(const QString& fontconfigFile) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!fontconfigFile.isEmpty()) {
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontconfigFile);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/proc/self/exe"), {});
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A configuration that knows only the DejaVu faces, with a cache of its own.
QString LatinOnlyConfiguration(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig>\n"
                              "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                              "  <cachedir>%1</cachedir>\n"
                              "</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    return path;
}

QString ExpectedLinePrefix() {
    return QStringLiteral("%1：").arg(
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', -1));
}

TEST(NoChineseFontTest, WindowOpensAndStandardErrorNamesThePackageOnce) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramRun run = RunProgram(LatinOnlyConfiguration(dir));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("shown\n"));
    const QStringList lines =
        run.err.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("fonts-arphic-uming"));
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines.front().startsWith(ExpectedLinePrefix())) << lines.front().toStdString();
}

TEST(NoChineseFontTest, WithTheMachinesFontsNothingIsSaid) {
    const ProgramRun run = RunProgram(QString());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("shown\n"));
    EXPECT_FALSE(run.err.contains(QStringLiteral("fonts-arphic-uming"))) << run.err.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv(kChildVariable) != nullptr) {
        return RunAsProgram(argc, argv);
    }
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
