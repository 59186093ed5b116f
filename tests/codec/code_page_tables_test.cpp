// The committed code-page tables are what their generator writes from the Linux
// build's converter today. That the tables convert as Windows does is the code-page
// tests' to show: they run against the tables' backend too.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(CodePageTablesData, CommittedFileIsWhatTheGeneratorWritesNow) {
    std::ifstream file(CODE_PAGE_TABLES_DATA, std::ios::binary);
    const std::string committed{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
    ASSERT_FALSE(committed.empty()) << CODE_PAGE_TABLES_DATA;

    const std::string command = std::string("'") + CODE_PAGE_TABLES_GEN + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string generated;
    char chunk[65536];
    for (std::size_t got = 0; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        generated.append(chunk, got);
    }
    ASSERT_EQ(pclose(pipe), 0) << command;
    EXPECT_TRUE(generated == committed)
        << "codepage/table/gbk_tables.cpp is stale; build regenerate-code-page-tables";
}

}  // namespace
