// Renders both dialogs offscreen to PNG files, for checking their layout by
// eye against the templates and for screenshots:
//
//   render_dialogs <outdir> [scale]
//
// writes <outdir>/converter_dialog.png and <outdir>/about_dialog.png. The
// scale (default 1, or QT_SCALE_FACTOR) multiplies the device pixels; the
// layout stays in dialog units.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/about_dialog.h"
#include "app/converter_dialog.h"
#include "platform/framework/win_main.h"
#include "platform/qt/widget_access.h"

namespace {

bool Render(CDialog& dialog, const std::string& file) {
    bool saved = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* window = WidgetOf(dialog)) {
            saved = window->grab().save(QString::fromStdString(file), "PNG");
        }
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    if (!saved) {
        std::fprintf(stderr, "render_dialogs: could not write %s\n", file.c_str());
    }
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render_dialogs <outdir> [scale]\n");
        return 2;
    }
    const std::string outdir = argv[1];
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 3) {
        setenv("QT_SCALE_FACTOR", argv[2], 1);
    }
    int toolkitArgc = 1;
    AfxWinInit(toolkitArgc, argv);
    bool ok = true;
    {
        CConverterDlg converter;
        AfxGetApp()->m_pMainWnd = &converter;
        ok = Render(converter, outdir + "/converter_dialog.png") && ok;
    }
    {
        CAboutDlg about;
        ok = Render(about, outdir + "/about_dialog.png") && ok;
    }
    AfxWinTerm();
    return ok ? 0 : 1;
}
