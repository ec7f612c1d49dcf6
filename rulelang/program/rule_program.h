#pragma once

#include <cstdint>
#include <memory>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "core/heap_seam.h"
#include "rulelang/program/rule_const_table.h"
#include "rulelang/program/rule_index.h"
#include "rulelang/program/rule_path.h"

// What a compiled ruleset does with the rules it holds; stored in its image.
enum RulesetKind : std::uint8_t {
    // A list of actions followed by Return.
    kRulesetProcedure = 10,
    // Rules with patterns, tried over the tree in three orders.
    kRulesetDepthTraverse = 12,
    kRulesetRightReduce = 13,
    kRulesetTopTraverse = 14,
    // Verb-frame rules.
    kRulesetVerbFrame = 15,
    // A list of actions followed by Return.
    kRulesetReduceSet = 16,
    // The placeholder program of keyed rules: one Return, named "qqq".
    kRulesetKeyed = 17,
};

// The word that names a ruleset kind ("Procedure", "DepthTraverse",
// "RightReduce", "TopTraverse", "VERBFRAME", "REDUCESETXXX", "keyed"); the
// empty text for any other kind.
CDynString RulesetKindName(std::uint8_t kind);

// A compiled ruleset: byte code (instruction set in
// rulelang/program/opcode_table.h) with its constant table, a name, a kind
// and the code offset at which a traversal restarts for the next node.
//
// Failures go to the error word: 1 a malformed image (Load), 3000 out of
// memory, 3002 a branch to an undefined label, 3050 code too long.
//
// The image (Save, Load), little-endian, every field right after the last:
//   kind (1 byte); the name's characters and a zero byte; loop-start offset
//   (16 bits); T, the constant table image's length (16 bits); that image
//   (rulelang/program/rule_const_table.h); L, the code length (16 bits);
//   the L code bytes, which end the image.
class CRuleProgram {
public:
    static constexpr std::int32_t kErrorMalformedImage = 1;
    static constexpr std::int32_t kErrorCodeTooLong = 3050;
    static constexpr std::uint32_t kMaxCodeLength = 32000;

    // Error 0, no code, an empty table, kind 0, loop start 0, no name.
    CRuleProgram() = default;
    CRuleProgram(const CRuleProgram&) = delete;
    CRuleProgram& operator=(const CRuleProgram&) = delete;
    virtual ~CRuleProgram() = default;

    std::int32_t GetError() const { return error_; }
    std::uint8_t Kind() const { return kind_; }
    void SetKind(std::uint8_t kind) { kind_ = kind; }
    std::uint16_t LoopStart() const { return loop_start_; }
    const CDynString& GetName() const { return name_; }
    void SetName(const CDynString& name) { name_ = name; }

    const CRuleConstTable& Constants() const { return constants_; }
    // The table becomes a copy of `table`.
    void SetConstants(const CRuleConstTable& table) { constants_ = table; }

    // The code bytes (null when there is no code) and their number.
    const unsigned char* GetCode() const { return code_.get(); }
    std::uint32_t GetCodeLength() const { return code_length_; }

    // Makes room for `n` code bytes. More than kMaxCodeLength: error 3050.
    // When the room is short, a new array of n + 128 bytes takes the code;
    // when the heap refuses it, error 3000. Either error frees the code
    // (length and capacity 0).
    void ReserveCode(std::uint32_t n);
    // ReserveCode for one more byte, then appends `byte`; nothing once the
    // error word is set.
    void EmitByte(std::uint8_t byte);
    // The low byte, then the high byte.
    void EmitWord(std::uint16_t word);

    // Reads `image` into the program. Error 1, keeping the kind, name, loop
    // start and constants read so far, when the image is malformed: its
    // name has no zero byte, the table or the code runs past the image, the
    // table image is malformed, the code length is 0 or more than
    // kMaxCodeLength, or bytes follow the code. True when sound; the rule
    // index is then built from the code (empty for a malformed image).
    bool Load(const CBlockDyn& image);
    // The rules of a loaded traversal program (rule_index.h); empty for a
    // program that was not loaded or whose code the index does not follow.
    const CRuleIndex& Index() const { return index_; }
    // Points the failure jumps of the tests of a loaded program's rules
    // past the alternatives that would ask the failed test again
    // (CRuleIndex::FailureJumps): the rules match as before with fewer
    // tests. For a program that is to run: an image saved afterwards
    // carries the new targets, whose layout a later index does not follow.
    void SkipRepeatedTests();
    // Resolves the labels (ResolveLabels), then makes the image. The empty
    // block when the error word is set, when the table cannot make its
    // image (its error word is set or it does not fit in 16 bits) and when
    // there is no code.
    CBlockDyn Save();

    // Copies the `n` step bytes at `pc` into `path` and advances `pc` by n;
    // n = 0 gives [1] and reads nothing. False, changing nothing, when the
    // steps run past the code or n is above CRulePath::kMaxSteps.
    bool ReadPath(std::uint32_t& pc, CRulePath& path, std::uint32_t n) const;

    // The text of the instruction at `pc`: node path, access path, the
    // opcode's name and its operands, as "1.GroupNode(Statement)",
    // "1.2.HasAttr(,1000(TNS_Present),Noun)" or "Return". An instruction
    // whose operands run past the code or whose node path is too long reads
    // "<name> (invalid instruction)"; a `pc` at or beyond the code's end
    // "(past the end of the code)". Reads only the code; an access-path or
    // value index out of range prints as empty and sets error 3002 on the
    // table.
    CDynString Disassemble(std::uint32_t pc) const;

    // The offset after the instruction at `pc`, by the operands that its
    // opcode carries; false when there is no instruction there or it runs
    // past the code (a node path's length byte above CRulePath::kMaxSteps
    // counts as running past).
    bool NextInstruction(std::uint32_t pc, std::uint32_t& next) const;

protected:
    // Patches branches to their labels before Save; nothing here.
    virtual void ResolveLabels() {}

    // For code generators: sets the error word.
    void SetError(std::int32_t error) { error_ = error; }
    // Writes `word` (low byte first) over the two code bytes at `offset`;
    // nothing when they are not both inside the code.
    void PatchWord(std::uint32_t offset, std::uint16_t word);
    // Empties the code, keeping its array for the next bytes.
    void DiscardCode() { code_length_ = 0; }

private:
    struct CodeDeleter {
        void operator()(unsigned char* code) const { HeapFree(code); }
    };

    // Frees the code: no array, length and capacity 0.
    void DropCode();

    std::int32_t error_ = 0;
    CRuleConstTable constants_;
    std::uint16_t loop_start_ = 0;
    std::uint8_t kind_ = 0;
    CDynString name_;
    std::unique_ptr<unsigned char, CodeDeleter> code_;
    std::uint16_t code_length_ = 0;
    std::uint32_t code_capacity_ = 0;
    CRuleIndex index_;
};
