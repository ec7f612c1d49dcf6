// The engine's start-up: the program directory, the configuration, the
// home directory's packages and the physical tables.

#include <new>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "engine/area_files.h"
#include "engine/startup_sources.h"
#include "engine/translation_engine.h"

namespace {

// The configuration value that start-up empties before the table file is
// made.
constexpr std::uint8_t kEmptiedValue = 5;

} // namespace

void CTranslationEngine::Initialize(const CWideString&) {
    // A later start drops what an earlier one loaded: the directions, and
    // every session's direction, point into the table file freed here; the
    // inflection definitions are read again for the new directions.
    DropDirections();
    DropTables();
    FreeInflectionDefinitions();
    const CDynString program = StartupSources().program_file_name();
    if (program.GetLength() == 0) {
        ReportMessage("Engine initialization failed");
        return;
    }
    InitFileAreas(program.GetDirectory());
    ReadConfiguration();
    RegisterPackages(GetFileArea0());
    if (!LoadPhysical()) {
        ReportMessage("LoadPhysical failed");
    }
}

bool CTranslationEngine::ReadConfiguration() {
    // The process's command line is not read: its first word, the
    // program's path, is all start-up would hand on, and it stays one word
    // whatever blanks it holds.
    const CDynString program = StartupSources().program_file_name();
    config_owned_ = 1;
    config_ = new (std::nothrow) CEngineConfig(program);
    if (config_ == nullptr) {
        return false;
    }
    const char* words[] = {program.GetStr()};
    config_->Read(1, words, program);
    return config_->TakeStatus() == 0;
}

bool CTranslationEngine::LoadPhysical() {
    if (config_ != nullptr) {
        config_->SetArg(kEmptiedValue, CDynString());
    }
    table_file_owned_ = 1;
    table_file_ = new (std::nothrow) CTableFile(config_);
    if (table_file_ == nullptr) {
        return false;
    }
    const std::int32_t error = table_file_->GetError();
    table_file_->ClearError();
    if (error != 0) {
        return false;
    }
    MakeDirectionList();
    return true;
}
