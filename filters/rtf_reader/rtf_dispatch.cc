// The main loop's dispatch: what each token of the control-word table does.

#include "filters/rtf_reader/rtf_reader.h"

#include <algorithm>
#include <limits>

#include "filters/rtf/rtf_tokens.h"

namespace {

// The Windows-1252 characters of the words "tab" to "rdblquote".
constexpr char kSpecialCharacters[] = {'\x09', '\x97', '\x96', '\x95',
                                       '\x91', '\x92', '\x93', '\x94'};

} // namespace

// Acts on token_ together with previousToken_, tokenText_ and the parameter members. Branches that
// take in a whole group put StoreGroup's result into token_, so that it replaces the token just
// handled.
void RtfReader::Dispatch() {
    switch (token_) {
    case RTF_UNKNOWN:
        // In "{\*\word ...}" the asterisk marks a group a reader may not know, so the group is
        // kept whole. Without it only the word is kept, and the text after it is read as usual.
        if (previousToken_ == ASTERISK) {
            token_ = StoreGroup(false);
        } else {
            WriteExtendedCode(tokenText_, hasParameter_, parameter_, persistFlag_);
        }
        return;
    case OPEN_BRACE:
        OpenGroup();
        return;
    case CLOSE_BRACE:
        CloseGroup();
        return;
    case BACK_SLASH:
        WriteText("\\");
        return;
    case HARD_SPACE:
        WriteText(" ");
        return;
    case HYPHEN:
        WriteText("-");
        return;
    case HEX_VALUE:
    case RTF_TEXT:
        WriteText(tokenText_);
        return;
    case TAB:
    case EMDASH:
    case ENDASH:
    case BULLET:
    case LQUOTE:
    case RQUOTE:
    case LDBLQUOTE:
    case RDBLQUOTE:
        // The token values from TAB to RDBLQUOTE must stay consecutive and in the order of
        // kSpecialCharacters: EMDASH is TAB + 1 and picks '\x97'. A token inserted between them
        // would shift the characters.
        WriteText(CDynString::FromChar(kSpecialCharacters[token_ - TAB]));
        return;
    case RTF_VER:
        HandleVersion();
        return;
    case DEFAULT_INF:
        // This number is what PlainCodes and a size change without a current font look up. It is
        // limited before the cast, so 70000 becomes 32767 and does not wrap to 4464.
        defaultFont_ = static_cast<std::int16_t>(
            std::clamp<std::int32_t>(parameter_, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
        // The word is also passed on, besides setting the default font.
        PassThrough();
        return;
    case CHAR_SET:
    case FONT_FAMILY:
    case FONT_EMBEDDED:
    case STYLE_ADD:
    case STYLE_BASED:
    case STYLE_NEXT:
        WriteExtendedCode(tokenText_, hasParameter_, parameter_, persistFlag_);
        return;
    case FONT_TBL:
        HandleFontTable();
        return;
    case COLOR_TBL:
        // Its words say nothing to the document: it is kept whole, once,
        // however deep colour tables nest in it.
        token_ = StoreGroup(false);
        return;
    case STYLE_TBL:
        HandleStyleSheet();
        return;
    case FILE_TBL:
    case REV_TBL:
    case IN_FORM:
        token_ = StoreGroup(false);
        return;
    case PAR_NUMBER:
        // The paragraph is entered before the group is stored; if its text has already begun, this
        // changes nothing.
        EnterParagraph();
        persistFlag_ = true;
        token_ = StoreGroup(false);
        return;
    case PN_SECLVL:
        // Belongs to a section, not a paragraph: this writes the default break if none was written
        // and leaves a paragraph start pending.
        EnterSection();
        token_ = StoreGroup(false);
        return;
    case PNTEXT:
        HandleListText();
        return;
    case FIELD:
        HandleField();
        return;
    case UNICODE_CHAR:
        HandleUnicodeChar();
        return;
    case UNICODE_SKIP:
        HandleUnicodeSkip();
        return;
    case OBJECT:
    case RTF_BINARY:
    case BOOKMARK:
    case PICTURE:
    case ANNOTATION:
    case INDEX:
    case CONTENTS:
        // Such a word usually opens its group, as in "{\pict", so previousToken_ is OPEN_BRACE and
        // a pending paragraph start is written first. The stored group then stands inside its
        // paragraph; in the other order it would come before the start.
        EnterCharacter();
        token_ = StoreGroup(false);
        return;
    case BORDER:
    case SHADING:
    case APOCTL:
    case PAR_FORMAT:
        EnterParagraph();
        // A member, not an argument, so it has to be set before PassThrough is called.
        persistFlag_ = true;
        PassThrough();
        return;
    case PAGE_BREAK:
    case CHAR_FORMAT:
    case CTRL_CHAR:
        // Unlike the formats above, these words count as part of the text, so they go through the
        // character context and leave persistFlag_ alone.
        EnterCharacter();
        PassThrough();
        return;
    case FONT:
    case FONT_SIZE:
    case BOLD:
    case PLAIN:
    case CAPS:
    case SMALL_CAPS:
    case DELETED:
    case ITALIC:
    case STRIKE:
    case UNDERLINE:
    case DOTTED_UNDERLINE:
    case DOUBLE_UNDERLINE:
    case NO_UNDERLINE:
    case WORD_UNDERLINE:
    case SUPERSCRIPT:
    case SUBSCRIPT:
    case NOSCRIPT:
    case COLOR_FRGND:
    case COLOR_BKGND:
        // No EnterCharacter here, because HandleCharacterWord begins with it.
        HandleCharacterWord(token_);
        return;
    case TAB_DEF:
    case TAB_RIGHT:
    case TAB_CENTER:
    case TAB_DECIMAL:
    case TAB_BAR:
    case TAB_DOTS:
    case TAB_HYPHENS:
    case TAB_UNDERLINE:
    case TAB_THICK:
    case TAB_EQUALS:
    case LEFT_ALIGN:
    case RIGHT_ALIGN:
    case JUSTIFIED:
    case CENTERED:
    case FIRST_INDENT:
    case LEFT_INDENT:
    case RIGHT_INDENT:
    case SPACE_BEFORE:
    case SPACE_AFTER:
    case LINE_SPACING:
    case LINE_MULTIPLE:
        HandleParagraphWord(token_);
        return;
    default:
        // Sections, tables, headers, footnotes, styles and margins; the
        // other tokens (the asterisk, separators, colour values) have no
        // effect of their own.
        HandleStructureWord(token_);
        return;
    }
}
