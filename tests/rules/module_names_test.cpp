/*
 * Checks how a program's display name and help file path are derived from the path of its
 * executable. Each case carries one path with both expected results, and a single parameterized
 * test runs both functions on it. Only the last dot of the last path component starts an
 * extension, so v1.0 as a directory and the leading dot of .quorlin are left alone.
 */
#include "platform/rules/module_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NamesCase {
    const char* path;
    const char* applicationName;
    const char* helpFile;
};

// GoogleTest finds this overload through the argument's type and prints the path in place of the
// struct's raw bytes.
void PrintTo(const NamesCase& c, std::ostream* out) {
    *out << c.path;
}

class ModuleNamesTest : public testing::TestWithParam<NamesCase> {};

TEST_P(ModuleNamesTest, NameDropsDirectoryAndExtensionHelpFileReplacesExtension) {
    EXPECT_EQ(ApplicationNameFromPath(GetParam().path), GetParam().applicationName);
    EXPECT_EQ(HelpFileFromPath(GetParam().path), GetParam().helpFile);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ModuleNamesTest,
    testing::Values(NamesCase{"/usr/bin/quorlin", "quorlin", "/usr/bin/quorlin.HLP"},
                    NamesCase{"C:\\tools\\Quorlin.EXE", "Quorlin", "C:\\tools\\Quorlin.HLP"},
                    NamesCase{"/tmp/zhuanhuan.v2.bin", "zhuanhuan.v2", "/tmp/zhuanhuan.v2.HLP"},
                    NamesCase{"/opt/v1.0/quorlin", "quorlin", "/opt/v1.0/quorlin.HLP"},
                    NamesCase{"/home/u/.quorlin", ".quorlin", "/home/u/.quorlin.HLP"},
                    NamesCase{"quorlin", "quorlin", "quorlin.HLP"}),
    [](const testing::TestParamInfo<NamesCase>& param) {
        // Test names must be unique and may not hold slashes or dots, so the index is used instead
        // of the path.
        return "Path" + std::to_string(param.index);
    });

}  // namespace
