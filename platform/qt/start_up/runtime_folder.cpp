#include "platform/qt/start_up/runtime_folder.h"

#include <QStandardPaths>
#include <QString>

#include <dlfcn.h>

#include "platform/qt/start_up/environment.h"

namespace {

// Until start-up has looked, Qt's own answer.
bool g_noRuntimeFolder = false;

using Locate = QString (*)(QStandardPaths::StandardLocation, const QString&,
                           QStandardPaths::LocateOptions);

Locate QtLocate() {
    // Qt 6's name for QStandardPaths::locate, looked up past this definition.
    static const auto qtLocate = reinterpret_cast<Locate>(dlsym(
        RTLD_NEXT,
        "_ZN14QStandardPaths6locateENS_16StandardLocationERK7QString6QFlagsINS_12LocateOptionEE"));
    return qtLocate;
}

}  // namespace

void NoteWhetherThereIsARuntimeFolder() {
    g_noRuntimeFolder = !IsEnvironmentSet("XDG_RUNTIME_DIR");
}

// The executable's definition comes before Qt Core's for every library that
// calls it, Qt Gui among them.
QString QStandardPaths::locate(StandardLocation type, const QString& fileName,
                               LocateOptions options) {
    if (type == RuntimeLocation && g_noRuntimeFolder) {
        return QString();
    }
    const Locate qtLocate = QtLocate();
    return qtLocate != nullptr ? qtLocate(type, fileName, options) : QString();
}
