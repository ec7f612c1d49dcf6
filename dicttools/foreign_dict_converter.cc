/*
 * Turns a source dictionary into a LIF file entry by entry. Run checks the names, opens a partial
 * file and loops: the reader fills entry_, the buffer converts it and splits it into senses, and
 * WriteEntry writes those that fit a LIF line. What is left out goes to the exception report and
 * the rejected count. The partial file gets the final name only in FinishLif; the failures before
 * that remove it.
 */
#include "dicttools/foreign_dict_converter.h"

#include <cctype>
#include <chrono>
#include <string_view>
#include <vector>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/message_hook.h"
#include "dicttools/foreign_messages.h"
#include "dicttools/lif_exporter.h"
#include "platform/file_system.h"
#include "platform/system_name.h"

namespace {

constexpr char kOrigin[] = "PMCONV";
constexpr char kPartialSuffix[] = ".part";

// The extension of the file name at the end of `path`, in upper case;
// empty when the name has no ".".
std::string UpperExtension(std::string_view path) {
    // Only the last part of the path is searched, so a dot in a folder name is not taken for an
    // extension: "old.esa/words" gives an empty one, "old.v2/words.esa" gives "ESA".
    const std::size_t nameStart = path.find_last_of("/\\");
    const std::string_view name =
        nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
    const std::size_t dot = name.rfind('.');
    std::string extension;
    if (dot != std::string_view::npos) {
        for (const char c : name.substr(dot + 1)) {
            // toupper is undefined for negative values, which a plain char above 127 may have,
            // hence the cast to unsigned char.
            extension.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
    }
    return extension;
}

// A report in the place of the source or the LIF file would destroy it.
bool NamesEither(const CDynString& report, const CDynString& source, const CDynString& lif) {
    return platform::SameNameIgnoringCase(report.GetStr(), source.GetStr()) ||
           platform::SameNameIgnoringCase(report.GetStr(), lif.GetStr());
}

void Report(const char* text, const CDynString& path, const char* end) {
    const CDynString message = CDynString(text) + path + end;
    ReportMessage(message.GetStr());
}

std::int32_t SecondsNow() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<std::int32_t>(seconds.count());
}

// The engine's strings end at a zero byte, which would cut a field short
// unseen.
bool HoldsZeroByte(const std::string& headword, const LifSenseSlot& sense) {
    for (const std::string* text :
         {&headword, &sense.translation, &sense.attributes, &sense.comment, &sense.phrase}) {
        if (text->find('\0') != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

// report_ is enabled by report_in_place_of_input_, so that member must be declared before it in
// the class: members are initialized in the order of declaration, not of this list.
ForeignDictConverter::ForeignDictConverter(const CDynString& sourcePath, const CDynString& lifPath,
                                           const CDynString& reportPath, bool report,
                                           OemCodePage page)
    : source_path_(sourcePath), lif_path_(lifPath), report_path_(reportPath),
      report_wanted_(report),
      report_in_place_of_input_(NamesEither(reportPath, sourcePath, lifPath)), reader_(page),
      report_(reportPath, report && !report_in_place_of_input_, sourcePath, lifPath) {}

bool ForeignDictConverter::OpenSource() {
    const std::string extension = UpperExtension(source_path_.View());
    bool known = false;
    // The extension is checked first, so a file with a wrong one is never opened.
    for (const char* candidate : kSourceExtensions) {
        known = known || extension == candidate;
    }
    if (!known) {
        Report(kForeignWrongSuffix, source_path_, ".");
    } else if (!reader_.Open(source_path_)) {
        Report(kForeignCannotOpen, source_path_, ".");
    } else {
        return true;
    }
    ReportMessage(kForeignSourceNotOpened);
    return false;
}

bool ForeignDictConverter::Run() {
    if (!OpenSource()) {
        return false;
    }
    // The finished LIF file replaces whatever has its name, in any case,
    // which must not be the source being read.
    if (platform::SameNameIgnoringCase(lif_path_.GetStr(), source_path_.GetStr())) {
        Report(kForeignCannotCreate, lif_path_, "");
        return false;
    }
    lif_ = OpenBufferedWrite(AREA_AS_GIVEN, lif_path_ + kPartialSuffix, 'b');
    if (lif_ == nullptr) {
        Report(kForeignCannotCreate, lif_path_, "");
        return false;
    }
    if (report_wanted_ && report_in_place_of_input_) {
        ReportMessage(kForeignReportNotCreated);
    }
    // The first entry is read outside the loop because failing here fails the whole run and leaves
    // no LIF file, while a failed read later only ends the loop and keeps what was written.
    if (!reader_.ReadEntry(entry_)) {
        Report(kForeignCannotRead, source_path_, ".");
        // The stream is closed before its file is deleted, since some systems refuse to delete an
        // open file.
        lif_.reset();
        DeleteAreaFile(AREA_AS_GIVEN, lif_path_ + kPartialSuffix);
        return false;
    }
    for (;;) {
        if (!ConvertEntry(entry_)) {
            AbandonLif();
            return false;
        }
        // The callback comes after the conversion, so its counts include the current entry. A stop
        // leaves the loop for FinishLif, and the shortened file still gets its final name.
        if (progress_ && progress_(static_cast<std::int32_t>(read_count_),
                                   static_cast<std::int32_t>(written_count_))) {
            break;
        }
        if (!reader_.ReadEntry(entry_)) {
            // A failed read has three meanings here: a file or memory failure, which is reported;
            // a headword on the last line with no sense line after it, which counts as rejected;
            // or only blank lines up to the end, which is quiet.
            if (reader_.Failed() || entry_.status == ForeignEntryStatus::kNoMemory) {
                Report(kForeignCannotRead, source_path_, ".");
            } else if (!entry_.headword.empty()) {
                report_.EntryWithoutSenses(entry_.headword);
                ++rejected_count_;
            }
            break;
        }
    }
    return FinishLif();
}

bool ForeignDictConverter::ConvertEntry(const ForeignSourceEntry& entry) {
    ++read_count_;
    for (const ForeignRejectedLine& line : entry.rejected) {
        report_.RejectedLine(entry.headword, line);
        ++rejected_count_;
    }
    buffer_.Convert(entry);
    buffer_.SplitSenses();
    // An overflow counts as one rejection however many senses were lost, and the senses that
    // fitted are still written.
    if (buffer_.Overflowed()) {
        report_.TooManySenses(entry.headword, LifEntryBuffer::kSlotCount);
        ++rejected_count_;
    }
    const std::uint32_t linesBefore = line_count_;
    if (!WriteEntry(*lif_, buffer_)) {
        return false;
    }
    // The entry counts as written only if it added lines: from 10 to 13 lines adds one entry,
    // while 10 to 10, with each sense refused, adds none.
    written_count_ += line_count_ > linesBefore ? 1 : 0;
    return true;
}

bool ForeignDictConverter::WriteEntry(CBufferedFile& stream, const LifEntryBuffer& buffer) {
    const std::int32_t time = SecondsNow();
    const CDynString headword = CDynString(buffer.Headword().c_str());
    std::vector<LifLineFields> lines;
    for (const LifSenseSlot& sense : buffer.Senses()) {
        LifLineFields fields;
        fields.phrase = CDynString(sense.phrase.c_str());
        fields.translation = CDynString(sense.translation.c_str());
        fields.partOfSpeech = sense.partOfSpeech;
        fields.attributes = CDynString(sense.attributes.c_str());
        fields.comment = CDynString(sense.comment.c_str());
        fields.root = headword;
        fields.tag = sense.tag;
        fields.origin = kOrigin;
        fields.time = time;
        // The zero byte is looked for in the buffer's own strings, because the fields were made
        // through c_str() and have already lost whatever followed it.
        if (!HoldsZeroByte(buffer.Headword(), sense) && LifExporter::CanWrite(fields)) {
            lines.push_back(std::move(fields));
        } else {
            report_.UnwritableSense(buffer.Headword(), sense.translation);
            ++rejected_count_;
        }
    }
    if (!LifExporter::WriteLines(stream, lines)) {
        return false;
    }
    // Lines are counted only once the write has succeeded.
    line_count_ += static_cast<std::uint32_t>(lines.size());
    return true;
}

bool ForeignDictConverter::FinishLif() {
    // Flushing first brings out errors of data still in the buffer. The error must be read before
    // the stream is destroyed, and the stream closed before its file is renamed.
    lif_->Flush();
    const bool written = lif_->GetError() == FILE_OK;
    lif_.reset();
    const CDynString partial = lif_path_ + kPartialSuffix;
    if (!written || !platform::ReplaceFileName(partial.GetStr(), lif_path_.GetStr())) {
        Report(kForeignCannotCreate, lif_path_, "");
        DeleteAreaFile(AREA_AS_GIVEN, partial);
        return false;
    }
    return true;
}

void ForeignDictConverter::AbandonLif() {
    Report(kForeignCannotCreate, lif_path_, "");
    lif_.reset();
    DeleteAreaFile(AREA_AS_GIVEN, lif_path_ + kPartialSuffix);
}
