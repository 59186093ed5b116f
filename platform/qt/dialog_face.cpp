#include "platform/qt/dialog_face.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/generic/dialog_window.h"
#include "platform/qt/peers.h"
#include "platform/qt/process.h"
#include "platform/qt/qt_strings.h"
#include "platform/rules/face_substitutes.h"
#include "platform/rules/format_string.h"
#include "platform/rules/module_names.h"

namespace {

// The faces that may stand in for a template's face, best first.
QStringList Candidates(const QString& face) {
    QStringList wanted{face};
    for (const char* substitute : FaceSubstitutes(face.toStdString())) {
        wanted << QString::fromUtf8(substitute);
    }
    return wanted;
}

// The database names a family found with more than one foundry "Family [Foundry]".
QStringView FamilyName(const QString& installed) {
    const qsizetype foundry = installed.indexOf(QStringLiteral(" ["));
    return foundry < 0 ? QStringView(installed) : QStringView(installed).left(foundry);
}

// Without any Chinese face every label is a row of boxes; the user should
// learn once, at start-up, what to install, and the window still opens.
void WarnNoChineseFont() {
    static bool warned = false;
    if (warned) {
        return;
    }
    warned = true;
    std::string line = FormatString(FindQtString(IDP_NO_CHINESE_FONT),
                                    {ApplicationNameFromPath(CurrentExecutablePath())});
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

// One list of the installed families, matched here: asking the database about
// each absent name instead runs fontconfig's substitution rules for every miss,
// which cost more than the rest of the start-up.
QString FindFamily(const QString& face) {
    const QStringList installed = QFontDatabase::families();
    std::vector<QStringView> names;
    names.reserve(static_cast<std::size_t>(installed.size()));
    for (const QString& family : installed) {
        names.push_back(FamilyName(family));
    }
    for (const QString& candidate : Candidates(face)) {
        for (std::size_t at = 0; at < names.size(); ++at) {
            if (names[at].compare(candidate, Qt::CaseInsensitive) == 0) {
                return installed[static_cast<qsizetype>(at)];
            }
        }
    }
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (!chinese.isEmpty()) {
        return chinese.front();
    }
    WarnNoChineseFont();
    return {};
}

// The database holds what fontconfig found when the toolkit started, and the program
// adds no fonts of its own, so a face found once stays the answer: the program's font
// and the dialogs' template face, which is the same, are looked for once.
QString ResolveFamily(const QString& face) {
    static std::vector<std::pair<QString, QString>> resolved;
    for (const auto& [wanted, family] : resolved) {
        if (wanted == face) {
            return family;
        }
    }
    resolved.emplace_back(face, FindFamily(face));
    return resolved.back().second;
}

QFont FontOf(const QString& face, int pointSize, int weight, bool italic) {
    QFont font;
    if (const QString family = ResolveFamily(face); !family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPointSize(std::max(1, pointSize));
    if (weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    }
    font.setItalic(italic);
    return font;
}

}  // namespace

QFont FontOf(const toolkit::Face& face) {
    return FontOf(ToQString(face.name), face.pointSize, face.weight, face.italic);
}

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    return FontOf(TemplateFace(dialogTemplate));
}

QFont ProgramFont() {
    return FontOf(ProgramFace());
}
