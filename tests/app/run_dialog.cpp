#include "tests/app/main_dialog_fixture.h"

INT_PTR RunDialog(CDialog& dialog, const std::function<void(driver::Shown& window)>& script) {
    bool ran = false;
    driver::RunSoon([&] {
        ws::Window* handle = dialog.m_hWnd;
        driver::Shown* window = driver::ShownOf(handle);
        if (window == nullptr) {
            return;
        }
        ran = true;
        EXPECT_TRUE(driver::WaitActive(*window));
        script(*window);
        // The script may have ended the dialog; its window then no longer shows.
        if (dialog.m_hWnd == handle && driver::IsVisible(*window)) {
            driver::CloseModalsAbove(*window);
            dialog.EndDialog(driver::kLeftOpen);
        }
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(ran) << "the dialog never ran its modal loop";
    return result;
}

namespace {

// Where the file's name starts, and where its extension does (its end when it has none).
std::size_t NameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

std::size_t ExtensionStart(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    return dot == std::string::npos || dot < NameStart(path) ? path.size() : dot;
}

}  // namespace

std::string AppName() {
    // From the system's own name for the file, apart from the framework's derivation.
    const std::string path = driver::ExecutablePath();
    return path.substr(NameStart(path), ExtensionStart(path) - NameStart(path));
}

std::string HelpFile() {
    const std::string path = driver::ExecutablePath();
    return path.substr(0, ExtensionStart(path)) + ".HLP";
}
