// The Windows build compiles the files committed in res/win32/ and cannot run
// their generators, so the files must be exactly what the generators make from
// res/ now.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "res/icons.h"
#include "res/resource_ids.h"
#include "tests/res/icon_pixels.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool RunTool(const std::string& command, std::string& out) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
        out.append(chunk, got);
    }
    return pclose(pipe) == 0;
}

struct GeneratedFile {
    const char* file;
    const char* command;
};

TEST(Win32ResourceFiles, CommittedFilesAreWhatTheToolsMakeNow) {
    const GeneratedFile files[] = {
        {"quorlin.rc", "'" MAKE_RC "' rc"},
        {"quorlin.manifest", "'" MAKE_RC "' manifest"},
        {"mainframe.ico", "'" MAKE_ICO "'"},
    };
    for (const GeneratedFile& entry : files) {
        SCOPED_TRACE(entry.file);
        const std::string committed = ReadFile(std::string(WIN32_RES_DIR "/") + entry.file);
        ASSERT_FALSE(committed.empty());
        std::string generated;
        ASSERT_TRUE(RunTool(entry.command, generated)) << entry.command;
        EXPECT_TRUE(generated == committed)
            << "res/win32/" << entry.file
            << " is stale: build the regenerate-win32-resources target and commit the result";
    }
}

// The icon file read as Windows reads it, against the XPM itself.
TEST(Win32ResourceFiles, IconFileShowsTheXpmPixelForPixel) {
    const std::string ico = ReadFile(WIN32_RES_DIR "/mainframe.ico");
    ASSERT_GE(ico.size(), 22u);
    EXPECT_EQ(IconLe(ico, 0, 2), 0u);
    EXPECT_EQ(IconLe(ico, 2, 2), 1u);  // an icon, not a cursor
    ASSERT_EQ(IconLe(ico, 4, 2), 1u);  // one image
    // The directory entry: 32 x 32, 16 colours, one plane, 4 bits a pixel.
    EXPECT_EQ(IconLe(ico, 6, 1), 32u);
    EXPECT_EQ(IconLe(ico, 7, 1), 32u);
    EXPECT_EQ(IconLe(ico, 8, 1), 16u);
    EXPECT_EQ(IconLe(ico, 10, 2), 1u);
    EXPECT_EQ(IconLe(ico, 12, 2), 4u);
    const std::uint32_t size = IconLe(ico, 14, 4);
    const std::uint32_t offset = IconLe(ico, 18, 4);
    ASSERT_EQ(std::size_t{offset} + size, ico.size());

    const auto image = DecodeIconImage(std::string_view(ico).substr(offset));
    ASSERT_TRUE(image.has_value());
    int width = 0;
    int height = 0;
    const IconPixels drawn = XpmPixels(FindIconXpm(IDR_MAINFRAME), &width, &height);
    EXPECT_EQ(image->width, static_cast<std::uint32_t>(width));
    EXPECT_EQ(image->height, static_cast<std::uint32_t>(height));
    EXPECT_TRUE(image->pixels == drawn);
}

}  // namespace
