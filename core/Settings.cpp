// The settings algorithm: version guard, ordered reads and writes, silent stops.
#include "core/Settings.h"

#include "core/Docking.h"
#include "core/PointerMarks.h"
#include "core/Zoom.h"

namespace {
// Hands the caller's field straight to the key, whereas ReadUInt and ReadBool read into a local
// first and leave v untouched when the read fails.
bool ReadInt(SettingsKey& k, const char16_t* name, int32_t& v) { return k.ReadInteger(name, v); }
// The key holds signed integers, so a value with its top bit set is stored negative; the cast
// gives the same 32 bits back (-1 becomes 0xFFFFFFFF), the reverse of the cast in SaveSettings.
bool ReadUInt(SettingsKey& k, const char16_t* name, uint32_t& v) {
    int32_t i;
    if (!k.ReadInteger(name, i)) return false;
    v = static_cast<uint32_t>(i);
    return true;
}
// Any nonzero number counts as true, so 2 or -1 also switches the option on.
bool ReadBool(SettingsKey& k, const char16_t* name, bool& v) {
    int32_t i;
    if (!k.ReadInteger(name, i)) return false;
    v = i != 0;
    return true;
}

// The && chain makes the order part of the format: if ZL cannot be read, the window, border and
// view mode values before it are already taken, while ZL's successors from RR to MV keep what the
// caller had. The view mode goes to the extras, not into s.
void ReadValues(SettingsKey& k, LensOptions& s, LoadedExtras& x) {
    // Each read replaces its value at once; the first failure ends the reading.
    ReadBool(k, u"OT", x.StayOnTop) && ReadInt(k, u"Fx", s.FormLeft) && ReadInt(k, u"Fy", s.FormTop) &&
        ReadInt(k, u"Fw", s.FormWidth) && ReadInt(k, u"Fh", s.FormHeight) &&
        ReadInt(k, u"Fb", s.BorderWide) && ReadInt(k, u"BP", s.BorderPattern) &&
        ReadUInt(k, u"BC", s.BorderColor) && ReadInt(k, u"VM", x.StoredViewMode) &&
        ReadInt(k, u"ZL", s.ZoomLevel) && ReadInt(k, u"RR", s.RefreshRatio) &&
        ReadBool(k, u"CN", s.ColorNegative) && ReadInt(k, u"CE", s.ColorEffect) &&
        ReadInt(k, u"CF", s.ColorFilter) && ReadBool(k, u"CC", s.CaptureCursor) &&
        ReadBool(k, u"MH", s.MirrorHorizontal) && ReadBool(k, u"MV", s.MirrorVertical);
}
}  // namespace

// The caller fills s and extras with defaults beforehand: a key that is missing, does not open or
// is dropped leaves both as they were, and nothing is reported back.
void LoadSettings(SettingsKey& key, LensOptions& s, LoadedExtras& extras) {
    if (!key.KeyExists() || !key.OpenKey(false)) return;
    // A key of another version, or one whose version is not a string, is dropped whole.
    std::u16string version;
    // A missing Version counts as a wrong one, and there is no conversion between versions:
    // anything but an exact match loses the stored values.
    if (!key.ValueExists(u"Version") || !key.ReadString(u"Version", version) || version != SettingsVersion) {
        key.CloseKey();
        key.DeleteKey();
        return;
    }
    ReadValues(key, s, extras);
    key.CloseKey();
}

// Version is written first, so a save that fails at a later value still leaves a key that
// LoadSettings accepts. The values follow in another order than ReadValues reads them: in a new
// key, a save that stops before OT loads nothing, because OT is read first.
void SaveSettings(SettingsKey& key, const LensOptions& s, bool stayOnTop) {
    if (!key.OpenKey(true)) return;
    // Both helpers return the write's result, which lets the chain below stop at the first
    // failure.
    auto i = [&](const char16_t* name, int32_t v) { return key.WriteInteger(name, v); };
    auto b = [&](const char16_t* name, bool v) { return key.WriteInteger(name, v ? 1 : 0); };
    (void)(key.WriteString(u"Version", SettingsVersion) && b(u"CN", s.ColorNegative) &&
           i(u"CE", s.ColorEffect) && i(u"CF", s.ColorFilter) && i(u"VM", s.ViewMode) &&
           i(u"ZL", s.ZoomLevel) && i(u"RR", s.RefreshRatio) && b(u"MV", s.MirrorVertical) &&
           b(u"MH", s.MirrorHorizontal) && b(u"CC", s.CaptureCursor) && b(u"OT", stayOnTop) &&
           i(u"Fx", s.FormLeft) && i(u"Fy", s.FormTop) && i(u"Fw", s.FormWidth) &&
           i(u"Fh", s.FormHeight) && i(u"Fb", s.BorderWide) && i(u"BP", s.BorderPattern) &&
           i(u"BC", static_cast<int32_t>(s.BorderColor)));
    key.CloseKey();
}

// Actions serve as indexes into HotkeyTexts, so the action of any row in the table must lie within
// its size.
KeyboardOptions::KeyboardOptions() {
    for (const HotkeyRow& row : HotkeyRows()) HotkeyTexts[static_cast<size_t>(row.Action)] = row.Default;
}

// The two keys are independent: one that is missing or does not open does not keep the other from
// being read.
void LoadKeyboardOptions(SettingsKey& hotkeys, SettingsKey& follow, KeyboardOptions& o) {
    if (hotkeys.KeyExists() && hotkeys.OpenKey(false)) {
        for (const HotkeyRow& row : HotkeyRows()) {
            std::u16string text;
            // Reading through a local keeps the earlier text when a row has no stored value, and
            // the loop goes on to the next row. A stored empty text does replace the default.
            if (hotkeys.ReadString(row.ValueName, text)) o.HotkeyTexts[static_cast<size_t>(row.Action)] = text;
        }
        hotkeys.CloseKey();
    }
    if (follow.KeyExists() && follow.OpenKey(false)) {
        int32_t v = 0;
        if (follow.ReadInteger(u"Focus", v)) o.FollowFocus = v != 0;
        if (follow.ReadInteger(u"Caret", v)) o.FollowCaret = v != 0;
        follow.CloseKey();
    }
}

void SaveKeyboardOptions(SettingsKey& hotkeys, SettingsKey& follow, const KeyboardOptions& o) {
    if (hotkeys.OpenKey(true)) {
        for (const HotkeyRow& row : HotkeyRows())
            if (!hotkeys.WriteString(row.ValueName, o.HotkeyTexts[static_cast<size_t>(row.Action)])) break;
        hotkeys.CloseKey();
    }
    if (follow.OpenKey(true)) {
        // Caret is written only once Focus has been.
        if (follow.WriteInteger(u"Focus", o.FollowFocus ? 1 : 0)) (void)follow.WriteInteger(u"Caret", o.FollowCaret ? 1 : 0);
        follow.CloseKey();
    }
}

// A value out of range goes back to 100, not to the nearest limit: 201 gives 100, while 0 and 200
// stay.
int32_t RepairedBrightness(int32_t b) { return b < 0 || b > 200 ? 100 : b; }
// Likewise 49 gives 100, while 50 stays.
int32_t RepairedContrast(int32_t c) { return c < 50 || c > 200 ? 100 : c; }

// Takes s.ZoomLevel as input, so LoadSettings has to run first for the stored ZL to count.
void LoadZoomAndPicture(SettingsKey& zoom, SettingsKey& picture, LensOptions& s) {
    int32_t percent = 0;
    bool percentStored = false;
    if (zoom.KeyExists() && zoom.OpenKey(false)) {
        // The flag tells a percentage that was never stored from a stored 0.
        percentStored = zoom.ReadInteger(u"Percent", percent);
        (void)ReadBool(zoom, u"FineSteps", s.FineSteps);
        int32_t perMonitor = 0;
        // Exactly 1 switches this on; unlike FineSteps, a stored 2 switches it off.
        if (zoom.ReadInteger(u"PerMonitor", perMonitor)) s.ZoomPerMonitor = perMonitor == 1;
        zoom.CloseKey();
    }
    // Runs even when the zoom key is absent, so that the zoom is then set from the level alone.
    SetZoom(s, StoredZoomPercent(s.ZoomLevel, percentStored, percent));
    if (picture.KeyExists() && picture.OpenKey(false)) {
        (void)ReadBool(picture, u"Smooth", s.Smooth);
        // The raw number lands in s first and is repaired in place, here and for the contrast.
        if (ReadInt(picture, u"Brightness", s.Brightness)) s.Brightness = RepairedBrightness(s.Brightness);
        if (ReadInt(picture, u"Contrast", s.Contrast)) s.Contrast = RepairedContrast(s.Contrast);
        (void)ReadBool(picture, u"InvertLightness", s.InvertLightness);
        picture.CloseKey();
    }
}

void SaveZoomAndPicture(SettingsKey& zoom, SettingsKey& picture, const LensOptions& s) {
    if (zoom.OpenKey(true)) {
        (void)(zoom.WriteInteger(u"Percent", s.MagPercent) && zoom.WriteInteger(u"FineSteps", s.FineSteps ? 1 : 0) &&
               zoom.WriteInteger(u"PerMonitor", s.ZoomPerMonitor ? 1 : 0));
        zoom.CloseKey();
    }
    if (picture.OpenKey(true)) {
        (void)(picture.WriteInteger(u"Smooth", s.Smooth ? 1 : 0) && picture.WriteInteger(u"Brightness", s.Brightness) &&
               picture.WriteInteger(u"Contrast", s.Contrast) &&
               picture.WriteInteger(u"InvertLightness", s.InvertLightness ? 1 : 0));
        picture.CloseKey();
    }
}

// Values are read one by one, so a missing one keeps its setting and does not stop those after it.
void LoadPointerOptions(SettingsKey& pointer, LensOptions& s) {
    if (!pointer.KeyExists() || !pointer.OpenKey(false)) return;
    int32_t tracking = 0;
    if (pointer.ReadInteger(u"Tracking", tracking)) s.TrackEdges = tracking == 1;
    int32_t v = 0;
    if (pointer.ReadInteger(u"Crosshair", v)) s.Crosshair = v == 1;
    // Drops the top byte, leaving the three colour bytes: 0x12345678 becomes 0x00345678.
    if (pointer.ReadInteger(u"CrosshairColor", v)) s.CrosshairColor = static_cast<uint32_t>(v) & 0xFFFFFFu;
    if (pointer.ReadInteger(u"CrosshairWidth", v)) s.CrosshairWidth = CrosshairWidthWithin(v);
    if (pointer.ReadInteger(u"CrosshairGap", v)) s.CrosshairGap = CrosshairGapWithin(v);
    if (pointer.ReadInteger(u"Size", v)) s.PointerSize = PointerSizeWithin(v);
    pointer.CloseKey();
}

// A failed write does not hold back the later ones, which suits the separate reads in
// LoadPointerOptions.
void SavePointerOptions(SettingsKey& pointer, const LensOptions& s) {
    if (!pointer.OpenKey(true)) return;
    (void)pointer.WriteInteger(u"Tracking", s.TrackEdges ? 1 : 0);
    (void)pointer.WriteInteger(u"Crosshair", s.Crosshair ? 1 : 0);
    (void)pointer.WriteInteger(u"CrosshairColor", static_cast<int32_t>(s.CrosshairColor));
    (void)pointer.WriteInteger(u"CrosshairWidth", s.CrosshairWidth);
    (void)pointer.WriteInteger(u"CrosshairGap", s.CrosshairGap);
    (void)pointer.WriteInteger(u"Size", s.PointerSize);
    pointer.CloseKey();
}

void LoadDockOptions(SettingsKey& docked, LensOptions& s) {
    if (!docked.KeyExists() || !docked.OpenKey(false)) return;
    int32_t v = 0;
    if (docked.ReadInteger(u"Edge", v)) s.DockEdge = static_cast<int32_t>(DockEdgeWithin(v));
    if (docked.ReadInteger(u"Size", v)) s.DockSize = v;
    docked.CloseKey();
}

void SaveDockOptions(SettingsKey& docked, const LensOptions& s) {
    if (!docked.OpenKey(true)) return;
    // A size of 0 or less is not written, so a size stored earlier stays in the key.
    if (docked.WriteInteger(u"Edge", s.DockEdge) && s.DockSize > 0) (void)docked.WriteInteger(u"Size", s.DockSize);
    docked.CloseKey();
}

// The device name is itself the value's name. On false, percent is unchanged and the caller's own
// zoom stands.
bool LoadMonitorZoom(SettingsKey& monitors, const std::u16string& device, int32_t& percent) {
    if (device.empty() || !monitors.KeyExists() || !monitors.OpenKey(false)) return false;
    int32_t v = 0;
    // A zoom outside the limits is refused, not clamped; v is compared only after a successful
    // read.
    const bool read = monitors.ReadInteger(device.c_str(), v) && v >= MinZoomPercent && v <= MaxZoomPercent;
    monitors.CloseKey();
    if (read) percent = v;
    return read;
}

// With no zooms the key is not even opened. Values of devices absent from the map stay stored, an
// empty name is skipped, and a failed write ends the loop.
void SaveMonitorZooms(SettingsKey& monitors, const std::map<std::u16string, int32_t>& zooms) {
    if (zooms.empty() || !monitors.OpenKey(true)) return;
    for (const auto& [device, percent] : zooms)
        if (!device.empty() && !monitors.WriteInteger(device.c_str(), percent)) break;
    monitors.CloseKey();
}

// Without a readable text the choice stays AsWindows.
LanguageChoice LoadLanguageChoice(SettingsKey& options) {
    LanguageChoice choice = LanguageChoice::AsWindows;
    if (options.KeyExists() && options.OpenKey(false)) {
        std::u16string text;
        if (options.ReadString(u"Language", text)) choice = ParseLanguageChoice(text);
        options.CloseKey();
    }
    return choice;
}

// The result tells whether the language text was written; trouble with the settings key does not
// show in it.
bool SaveLanguageChoice(SettingsKey& settings, SettingsKey& options, LanguageChoice choice) {
    if (settings.OpenKey(true)) {
        // LoadSettings deletes a settings key that has no Version, so one created here needs it at
        // once. A Version already there is left alone, even a different one.
        if (!settings.ValueExists(u"Version")) (void)settings.WriteString(u"Version", SettingsVersion);
        settings.CloseKey();
    }
    if (!options.OpenKey(true)) return false;
    const bool written = options.WriteString(u"Language", LanguageChoiceText(choice));
    options.CloseKey();
    return written;
}
