#include "clsLightingSet.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <string_view>

#include "clsLightingSetView.h"
#include "modColorValue.h"
#include "modCp1252.h"
#include "modLightFile.h"
#include "modSafeSave.h"
#include "modString.h"
#include "modValueRules.h"

namespace {
const std::string EmptyText;
constexpr int Grey = 128;
} // namespace

clsLightingSet::clsLightingSet() {
    for (int Index = 0; Index < SlotCount; ++Index) {
        m_Slots[Index] = DefaultSlotText(Index);
    }
}

const char* clsLightingSet::DefaultSlotText(int Index) {
    if (Index < 12) {
        return "128";
    }
    if (Index < IntegerSlotCount) {
        return "0";
    }
    return "000000";
}

std::string clsLightingSet::FileCaption(const std::string& FileName) {
    return CaptionPrefix + modString::LowerCase(FileName);
}

bool clsLightingSet::IsSlotIndex(int Index) {
    assert(Index >= 0 && Index < SlotCount && "slot index outside 0 to 27");
    return Index >= 0 && Index < SlotCount;
}

const std::string& clsLightingSet::Slot(int Index) const {
    if (!IsSlotIndex(Index)) {
        return EmptyText;
    }
    return m_Slots[Index];
}

void clsLightingSet::Slot(int Index, std::string_view Text) {
    if (!IsSlotIndex(Index)) {
        return;
    }
    const std::string_view Cut = modString::LeftChars(Text, SlotLength(Index));
    std::string& Held = m_Slots[Index];
    if (Cut.size() == Held.size()) {
        if (modString::SameShortText(Cut, Held)) {
            return;
        }
        // A text of the same length needs no call: the common case of a
        // read, where every fraction has six digits. A view of the same
        // length into the slot's own text would be that text itself.
        std::copy(Cut.begin(), Cut.end(), Held.data());
    } else {
        Held.assign(Cut);
    }
    m_Modified = true;
    RaiseSlotChanged(Index);
}

void clsLightingSet::sSetName(const std::string& Name) {
    if (Name == m_SetName) {
        return;
    }
    m_SetName = Name;
    SetNameStored();
}

void clsLightingSet::sSetNameFromFile(std::initializer_list<std::string_view> Pieces) {
    const std::string_view Name = m_SetName;
    std::size_t Size = 0;
    bool Same = true;
    for (const std::string_view Piece : Pieces) {
        const std::size_t PieceSize = modCp1252::DecodedSize(Piece);
        Same = Same && Size + PieceSize <= Name.size() &&
               modCp1252::DecodesTo(Piece, Name.substr(Size, PieceSize));
        Size += PieceSize;
    }
    if (Same && Size == Name.size()) {
        return;
    }
    // Within the room that ReserveForRead made, this allocates nothing.
    m_SetName.resize(Size);
    char* Out = m_SetName.data();
    for (const std::string_view Piece : Pieces) {
        Out = modCp1252::DecodeTo(Piece, Out);
    }
    SetNameStored();
}

void clsLightingSet::SetNameStored() {
    m_Modified = true;
    RaiseSetNameChanged();
}

void clsLightingSet::ResetLightingSet() {
    for (int Index = 0; Index < SlotCount; ++Index) {
        Slot(Index, DefaultSlotText(Index));
    }
    for (int Row = 0; Row < ColourRowCount; ++Row) {
        RaiseSwatchChanged(Row, modColorValue::RGBValue(Grey, Grey, Grey));
    }
    sSetName(std::string());
    m_FilePath.clear();
    RaiseCaptionChanged(std::string(CaptionPrefix) + "NEW");
    m_Modified = false;
}

// Each step of the value rules is a put of its own, so a step that changes
// the text raises its own SlotChanged.
void clsLightingSet::NormalizeField(int Index) {
    if (!IsSlotIndex(Index)) {
        return;
    }
    Slot(Index, modValueRules::DigitsStep(Slot(Index)));
    Slot(Index, modValueRules::BoundStep(Index, Slot(Index)));
    if (Index < 3 * ColourRowCount) {
        const int Row = Index / 3;
        RaiseSwatchChanged(Row, RowColour(Row));
    }
}

// The whole file is made and encoded first and then saved by rename, so that
// a failure at any step leaves the old file and the document as they were.
FileResult clsLightingSet::WriteLightFile() {
    const std::string Path = m_FilePath;
    std::string Bytes;
    if (FileResult Made = LightFileBytes(Bytes); !Made) {
        return Made;
    }
    FileResult Saved = modSafeSave::SaveFile(Path, Bytes);
    if (!Saved) {
        return Saved;
    }
    RaiseCaptionChanged(FileCaption(modLightFile::StoredFileName(Path)));
    m_Modified = false;
    return Saved;
}

FileResult clsLightingSet::LightFileBytes(std::string& Bytes) const {
    const std::string& Path = m_FilePath;
    if (Path.empty()) {
        return FileResult::Failure("Cannot save: the lighting set has no file name");
    }
    // A line break inside the name would split its line, and the file would
    // read back as something else: refuse it rather than write it. The values
    // are written cleaned, so only the name can hold one.
    const auto HasLineBreak = [](const std::string& Text) {
        return Text.find_first_of("\r\n") != std::string::npos;
    };
    std::string Problem;
    if (m_SetName.empty()) {
        // The file's name stands in for the missing set name: a problem with
        // it must say where the text came from, since the user never typed it.
        const std::string FileName = modLightFile::StoredFileName(Path);
        std::string Unused;
        if (HasLineBreak(FileName)) {
            Problem = "the file name holds a line break";
        } else if (!modCp1252::Encode(FileName, Unused, Problem)) {
            Problem = "in the file name, " + Problem;
        }
        if (!Problem.empty()) {
            return FileResult::Failure(
                "save", Path,
                Problem + ". The set has no name, so the file name is written as its set name; "
                          "type a set name to save it under this file name");
        }
    } else if (HasLineBreak(m_SetName)) {
        return FileResult::Failure(
            "save", Path, "the set name holds a line break, which a lighting set file cannot hold");
    }
    const std::string Text = modLightFile::LightFileText(
        *this, m_SetName.empty() ? modLightFile::StoredFileName(Path) : m_SetName);
    if (!modCp1252::Encode(Text, Bytes, Problem)) {
        return FileResult::Failure("save", Path, Problem);
    }
    return FileResult::Success();
}

// The whole file is read, and the room for what the read stores is made,
// before the document is touched, so a file that cannot be read changes
// nothing.
FileResult clsLightingSet::ReadLightFile() {
    const std::string Path = m_FilePath;
    std::string Bytes;
    if (FileResult Read = modLightFile::ReadWholeFile(Path, Bytes); !Read) {
        return Read;
    }
    std::string Caption;
    try {
        ReserveForRead(Bytes);
        Caption = FileCaption(modLightFile::StoredFileName(Path));
    } catch (const std::bad_alloc&) {
        return modLightFile::NotEnoughMemory(Path);
    }
    RaiseCaptionChanged(Caption);
    ReadReservedBytes(Bytes);
    // The file's bytes go first, so that giving back the name's spare room
    // never holds both at once.
    std::string().swap(Bytes);
    m_SetName.shrink_to_fit();
    return FileResult::Success();
}

void clsLightingSet::ReadLightBytes(std::string_view Bytes) {
    ReserveForRead(Bytes);
    ReadReservedBytes(Bytes);
    m_SetName.shrink_to_fit();
}

// Whatever runs while the scan lets the window handle its events acts on the
// document as it stands, and the read goes on.
void clsLightingSet::ReadReservedBytes(std::string_view Bytes) {
    modLightFile::ReadLightText(*this, Bytes);
    for (int Index = 0; Index < SlotCount; ++Index) {
        NormalizeField(Index);
    }
    m_Modified = false;
}

void clsLightingSet::ReserveForRead(std::string_view Bytes) {
    m_SetName.reserve(std::max(m_SetName.size(), modLightFile::SetNameRoom(Bytes)));
    for (int Index = 0; Index < SlotCount; ++Index) {
        m_Slots[Index].reserve(SlotLength(Index) * modCp1252::LongestForm);
    }
}

// The row's channels as the value rules would leave them, so that a repaint
// that reads a channel not cleaned yet (during a read) still gets 0 to 255.
std::int32_t clsLightingSet::RowColour(int Row) const {
    return modColorValue::RGBValue(modValueRules::ChannelValue(m_Slots[3 * Row]),
                                   modValueRules::ChannelValue(m_Slots[3 * Row + 1]),
                                   modValueRules::ChannelValue(m_Slots[3 * Row + 2]));
}

void clsLightingSet::RaiseSlotChanged(int Index) {
    if (m_View != nullptr) {
        m_View->SlotChanged(Index);
    }
}

void clsLightingSet::RaiseSetNameChanged() {
    if (m_View != nullptr) {
        m_View->SetNameChanged();
    }
}

void clsLightingSet::RaiseSwatchChanged(int Row, std::int32_t Colour) {
    if (m_View != nullptr) {
        m_View->SwatchChanged(Row, Colour);
    }
}

void clsLightingSet::RaiseCaptionChanged(const std::string& Caption) {
    if (m_View != nullptr) {
        m_View->CaptionChanged(Caption);
    }
}
