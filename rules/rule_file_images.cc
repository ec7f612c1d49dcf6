/*
 * Turns ruleset sources into compiled images and keeps them in the image table with their kind,
 * group and compiled code. The compile operations meet in CompileTextAndStoreAs, which compiles
 * first and opens a frame only to store, so it takes no table lock of its own while the compiler
 * runs. The operations share source_record_ and image_record_, and each read or store replaces
 * what the last one left there.
 */
#include "dictionary/table_status.h"
#include "rules/rule_file.h"
#include "rules/rule_file_frame.h"
#include "rules/rule_file_seams.h"

std::int32_t CRuleFile::CompileAndStore(const CDynString& ruleset, std::uint8_t debug) {
    if (!ReadRecordOf(source_table_.get(), source_record_, ruleset)) {
        return TakeError();
    }
    const CDynString source = source_record_.GetSource();
    return CompileTextAndStoreAs(ruleset, source, debug, source_record_.GetKind(),
                                 source_record_.GetGroup());
}

std::int32_t CRuleFile::CompileTextAndStore(const CDynString& ruleset, const CDynString& source,
                                            std::int32_t debug) {
    // The ruleset's own record gives the kind and the group; the record
    // read last stands in only for a name that has none.
    if (!ReadRecordOf(source_table_.get(), source_record_, ruleset)) {
        const std::int32_t status = TakeError();
        if (status != TBL_RECNOTFOUND) {
            return status;
        }
    }
    return CompileTextAndStoreAs(ruleset, source, debug, source_record_.GetKind(),
                                 source_record_.GetGroup());
}

std::int32_t CRuleFile::CompileTextAndStoreAs(const CDynString& ruleset, const CDynString& source,
                                              std::int32_t debug, std::uint16_t kind,
                                              const CDynString& group) {
    SetError(0);
    CBlockDyn image;
    CompileThroughSeam(image, source, kind, debug != 0 ? 1 : 0, compile_message_, compile_line_);
    // A message that is not empty is the only sign of a compile error. Returning before StoreImage
    // is what keeps the old image.
    if (compile_message_.GetLength() != 0) {
        return -1;
    }
    const std::uint16_t code = debug != 0 ? kCompiledDebug : kCompiled;
    return StoreImage(group, ruleset, image, kind, code) ? 0 : GetError();
}

bool CRuleFile::StoreImage(const CDynString& group, const CDynString& ruleset,
                           const CBlockDyn& image, std::uint16_t kind, std::uint16_t code) {
    SetError(0);
    {
        // The frame hands the table's status to the rule file when it is destroyed, so this block
        // must close before GetError is read.
        Frame frame(*this, image_table_.get());
        if (frame.Begun()) {
            // The record still holds what an earlier read or store left in it. A field not set
            // here would be written with another ruleset's value.
            image_record_.SetKey(RuleFileKey(ruleset));
            image_record_.SetImage(image);
            image_record_.SetGroup(group);
            image_record_.SetKind(kind);
            image_record_.SetCompiledCode(code);
            frame.Write();
        }
    }
    return GetError() == 0;
}

std::uint16_t CRuleFile::GetCompiledCode(const CDynString& ruleset) {
    if (ReadRecordOf(image_table_.get(), image_record_, ruleset)) {
        return image_record_.GetCompiledCode();
    }
    // Having no image is an answer here, so its status is cleared. Other statuses stay for the
    // caller beside kNoAnswer.
    if (GetError() == TBL_RECNOTFOUND) {
        SetError(0);
        return kNotCompiled;
    }
    return kNoAnswer;
}

std::int32_t CRuleFile::DeleteCompiledImage(const CDynString& ruleset) {
    return DeleteRecordOf(image_table_.get(), image_record_, ruleset);
}

bool CRuleFile::AllCompiled() {
    SetError(0);
    bool all = true;
    {
        Frame frame(*this, source_table_.get(), Frame::Access::kRead);
        if (!frame.Begun()) {
            return false;
        }
        for (frame.First(); frame.Sound(); frame.Table().NextKey()) {
            // This look-up works on the image table, so the walk keeps its place in the source
            // table.
            const std::uint16_t code = GetCompiledCode(frame.Table().GetCurrentKey());
            if (code == kNotCompiled || code == kNoAnswer) {
                all = false;
                break;
            }
        }
        // Reaching the end leaves TBL_ENDOFTABLE, which would otherwise make the result false.
        // Other statuses stay and do so.
        frame.ClearEnd();
    }
    return all && GetError() == 0;
}

CBlockDyn CRuleFile::GetCompiledImage(const CDynString& ruleset) {
    return ReadRecordOf(image_table_.get(), image_record_, ruleset) ? image_record_.GetImage()
                                                                    : CBlockDyn();
}
