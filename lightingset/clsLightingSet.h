// The lighting set that the editor works on: 28 value slots held as texts, the
// set name, the path of its file and the flag that records unsaved changes of
// the values. It tells its one view of every change at once.
//
// Slot layout: slot i (0 to 13) holds the integer part of a value and slot
// i + 14 its fraction digits. Colour row k (0 to 3) has red, green and blue in
// slots 3k, 3k + 1 and 3k + 2; slot 12 is the sun inclination, 13 the rotation.
//
// Slot indexes outside 0 to 27 are a programming error: no input reaches them.
// A debug build stops on an assertion; a release build ignores the put (and
// NormalizeField), and a get gives the empty text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "FileResult.h"
#include "modValueRules.h"

class clsLightingSetView;

class clsLightingSet {
public:
    static constexpr int SlotCount = 28;
    static constexpr int IntegerSlotCount = 14;
    static constexpr int ColourRowCount = 4;
    static constexpr const char* CaptionPrefix = "Sunvane : ";

    // A new document holds the defaults and raises nothing.
    clsLightingSet();

    // The view receives every event from now on; nullptr detaches it. At most
    // one view: binding another one replaces the first. Not owned.
    void SetView(clsLightingSetView* View) { m_View = View; }

    // Slot get and put. A put cuts the text to 3 characters (slots 0-13) or 6
    // (slots 14-27); when the result differs from the slot's text it is stored,
    // bModified becomes true and SlotChanged is raised.
    const std::string& Slot(int Index) const;
    void Slot(int Index, std::string_view Text);

    // The most characters that slot Index holds: 3, or 6 for a fraction.
    static constexpr std::size_t SlotLength(int Index) {
        return Index < IntegerSlotCount ? 3 : modValueRules::FractionDigits;
    }

    // The set name; a put of a different name stores it, sets bModified (a
    // renamed set has unsaved changes) and raises SetNameChanged.
    const std::string& sSetName() const { return m_SetName; }
    void sSetName(const std::string& Name);

    // sSetName for a name that a file holds in its code page (Windows-1252):
    // the bytes of Pieces, joined. They are decoded straight into the
    // document's own text, so that a long name is never held twice.
    void sSetNameFromFile(std::initializer_list<std::string_view> Pieces);

    // The current file path; empty until the set was saved or opened.
    const std::string& sFilePath() const { return m_FilePath; }
    void sFilePath(const std::string& Path) { m_FilePath = Path; }

    bool bModified() const { return m_Modified; }

    // Restores the defaults: the slots, grey swatches, an empty name and path,
    // the caption of a new set, and bModified false.
    void ResetLightingSet();

    // The value rules for one slot: digits only, fractions filled to six
    // digits, integer parts bounded; for a colour channel the row's swatch is
    // repainted every time.
    void NormalizeField(int Index);

    // Writes the set to sFilePath as a .lgt file, safely: on failure the old
    // file and the document stay as they were, and the message reads
    // "Cannot save <path>: <reason>". On success the caption names the file
    // and bModified is false.
    FileResult WriteLightFile();

    // The bytes that WriteLightFile saves to sFilePath, made without touching
    // the disk or the document; on failure the message is the one that
    // WriteLightFile reports.
    FileResult LightFileBytes(std::string& Bytes) const;

    // Reads the file sFilePath into the set, then runs the value rules over
    // every slot and clears bModified. The whole file is read first, and the
    // memory that the read needs is taken before the document changes: on
    // failure ("Cannot open <path>: <reason>", "Cannot read <path>: not
    // enough memory", or another "Cannot read ...") nothing of the document
    // has changed and nothing is raised. Only regular files are read.
    FileResult ReadLightFile();

    // What ReadLightFile does with the bytes of the file once it has them:
    // reads them into the set, runs the value rules and clears bModified. It
    // raises no caption. It fails only by std::bad_alloc, thrown before the
    // document changes.
    void ReadLightBytes(std::string_view Bytes);

    // The default text of a slot.
    static const char* DefaultSlotText(int Index);

    // "Sunvane : " followed by FileName in small letters.
    static std::string FileCaption(const std::string& FileName);

private:
    static bool IsSlotIndex(int Index);

    // Makes the room that a read of Bytes needs for the set name and the
    // slots, so that the read itself allocates nothing. What the name does
    // not use is given back once the read is over.
    void ReserveForRead(std::string_view Bytes);
    // ReadLightBytes once that room is made.
    void ReadReservedBytes(std::string_view Bytes);
    // What every new set name brings: bModified and SetNameChanged.
    void SetNameStored();

    std::int32_t RowColour(int Row) const;

    void RaiseSlotChanged(int Index);
    void RaiseSetNameChanged();
    void RaiseSwatchChanged(int Row, std::int32_t Colour);
    void RaiseCaptionChanged(const std::string& Caption);

    std::array<std::string, SlotCount> m_Slots;
    std::string m_SetName;
    std::string m_FilePath;
    bool m_Modified = false;
    clsLightingSetView* m_View = nullptr;
};
