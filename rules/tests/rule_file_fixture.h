#pragma once

// What the tests of rule files share: a home and a shared directory set as
// the file areas 0 and 7, the fake compiler, and ways to make and change
// rule files behind the rule file's back, through the table layer.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "dictionary/isam_table.h"
#include "dictionary/table_property.h"
#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"
#include "rules/rule_file.h"
#include "rules/tests/fake_compiler.h"

class RuleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitFileAreas((home_.Path() + "/").c_str());
        SetFileArea7((shared_.Path() + "/").c_str());
    }
    void TearDown() override {
        SetFileArea7("");
        InitFileAreas("");
    }

    // A rule file of `name` in the home directory, with `group` added.
    std::unique_ptr<CRuleFile> Made(const char* name = "ESGEN", const char* group = "core") {
        auto rules = std::make_unique<CRuleFile>(name, 999, 1000);
        EXPECT_EQ(rules->AddRuleGroup(group, ""), 0);
        EXPECT_TRUE(rules->IsOpen());
        return rules;
    }

    // "dir/name.RUL" and a member of it.
    static CDynString Container(const TempDirectory& dir, const char* name) {
        return (dir.Path() + "/" + name + ".RUL").c_str();
    }
    static CDynString Member(const TempDirectory& dir, const char* name, const char* extension) {
        return Container(dir, name) + "!" + name + extension;
    }

    // Makes the rule file `name` in `dir` with its eight members, the group
    // table carrying `properties`.
    static void MakeFile(const TempDirectory& dir, const char* name,
                         const CTablePropertyList& properties) {
        TextRecord record;
        CIsamTable group(-1, "", "", &record, properties);
        const std::string path = dir.Path() + "/" + name;
        ASSERT_TRUE(group.Create(Container(dir, name), (path + ".RGD").c_str(),
                                 (path + ".RGI").c_str(), 0));
        for (const auto& [data, index] :
             {std::pair{".RSD", ".RSI"}, std::pair{".RBD", ".RBI"}, std::pair{".RKD", ".RKI"}}) {
            CIsamTable member(-1, "", "", &record, EmptyTablePropertyList());
            ASSERT_TRUE(
                member.CreateStandalone("", Member(dir, name, data), Member(dir, name, index), 0));
        }
    }

    // Stores the property in the group table of the rule file `name`.
    static void SetProperty(const TempDirectory& dir, const char* name, std::int32_t number,
                            const char* property, const char* value) {
        TextRecord record;
        const std::string path = dir.Path() + "/" + name;
        CIsamTable group(Container(dir, name), (path + ".RGD").c_str(), (path + ".RGI").c_str(),
                         &record, EmptyTablePropertyList());
        ASSERT_TRUE(group.IsOpen());
        ASSERT_TRUE(group.AddPropertyResource(CTableProperty(number, property, value, 0)));
    }

    // Writes `bytes` as the record of `key` into a member table (".RSD",
    // ".RBD", ".RKD") of the rule file `name`, whatever they hold.
    static void WriteRaw(const TempDirectory& dir, const char* name, const char* data,
                         const char* key, const std::string& bytes) {
        std::string index = data;
        index.back() = 'I';
        TextRecord record;
        CIsamTable table(-1, Member(dir, name, data), Member(dir, name, index.c_str()), &record,
                         EmptyTablePropertyList());
        ASSERT_TRUE(table.IsOpen());
        record.Set(key, bytes);
        table.WriteRecord();
        ASSERT_EQ(table.GetStatus(), 0);
    }

    TempDirectory home_;
    TempDirectory shared_;
    FakeCompiler compiler_;
};
