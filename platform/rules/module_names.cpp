#include "platform/rules/module_names.h"

namespace {

std::string_view::size_type FileNameStart(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Where the extension's dot is, or npos. A leading dot names a file, not an extension.
std::string_view::size_type ExtensionStart(std::string_view path) {
    const auto start = FileNameStart(path);
    const auto dot = path.find_last_of('.');
    return dot == std::string_view::npos || dot <= start ? std::string_view::npos : dot;
}

}  // namespace

std::string ApplicationNameFromPath(std::string_view executablePath) {
    const auto start = FileNameStart(executablePath);
    const auto dot = ExtensionStart(executablePath);
    return std::string(
        executablePath.substr(start, dot == std::string_view::npos ? dot : dot - start));
}

std::string HelpFileFromPath(std::string_view executablePath) {
    return std::string(executablePath.substr(0, ExtensionStart(executablePath))) + ".HLP";
}
