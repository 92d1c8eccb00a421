#include <gtest/gtest.h>

#include <map>
#include <variant>
#include <vector>

#include "core/Settings.h"

namespace {
// A value of a type the store never reads (binary data, say).
struct OtherType {
    bool operator==(const OtherType&) const = default;
};
using Value = std::variant<int32_t, std::u16string, OtherType>;

// An in-memory settings key that remembers what was done to it.
class FakeKey : public SettingsKey {
public:
    bool exists = false, open = false, openFails = false;
    int failingWrite = -1;  // the one write (counted from 0) that fails; -1: none
    int writesTried = 0;
    std::map<std::u16string, Value> values;
    std::vector<std::u16string> written;
    bool deleted = false;

    bool KeyExists() override { return exists; }
    bool OpenKey(bool canCreate) override {
        if (openFails || (!exists && !canCreate)) return false;
        exists = open = true;
        return true;
    }
    bool ValueExists(const char16_t* name) override { return open && values.contains(name); }
    bool ReadString(const char16_t* name, std::u16string& v) override {
        auto it = values.find(name);
        if (!open || it == values.end() || !std::holds_alternative<std::u16string>(it->second)) return false;
        v = std::get<std::u16string>(it->second);
        return true;
    }
    bool ReadInteger(const char16_t* name, int32_t& v) override {
        auto it = values.find(name);
        if (!open || it == values.end() || !std::holds_alternative<int32_t>(it->second)) return false;
        v = std::get<int32_t>(it->second);
        return true;
    }
    bool Write(const char16_t* name, Value v) {
        if (!open || writesTried++ == failingWrite) return false;
        values[name] = std::move(v);
        written.push_back(name);
        return true;
    }
    bool WriteString(const char16_t* name, const std::u16string& v) override { return Write(name, v); }
    bool WriteInteger(const char16_t* name, int32_t v) override { return Write(name, v); }
    bool DeleteKey() override {
        deleted = true;
        exists = open = false;
        values.clear();
        return true;
    }
    void CloseKey() override { open = false; }
};

const char16_t* const ReadOrder[] = {u"OT", u"Fx", u"Fy", u"Fw", u"Fh", u"Fb", u"BP", u"BC", u"VM",
                                     u"ZL", u"RR", u"CN", u"CE", u"CF", u"CC", u"MH", u"MV"};
const char16_t* const WriteOrder[] = {u"Version", u"CN", u"CE", u"CF", u"VM", u"ZL", u"RR", u"MV", u"MH",
                                      u"CC", u"OT", u"Fx", u"Fy", u"Fw", u"Fh", u"Fb", u"BP", u"BC"};

LensState Fresh() {
    LensState s;
    SetCreationValues(s, 1920, 1080, 1920);
    return s;
}

// A stored configuration where every value differs from its value at creation.
FakeKey StoredKey() {
    FakeKey k;
    k.exists = true;
    k.values = {{u"Version", u"4"}, {u"OT", 0},    {u"Fx", 10},  {u"Fy", 20},   {u"Fw", 500},
                {u"Fh", 300},       {u"Fb", 4},    {u"BP", 1},   {u"BC", 65280}, {u"VM", 1},
                {u"ZL", 5},         {u"RR", 3},    {u"CN", 1},   {u"CE", 6},    {u"CF", 9},
                {u"CC", 0},         {u"MH", 1},    {u"MV", 1}};
    return k;
}

// Which of the 17 values reached the state, in read order.
std::vector<bool> Taken(const LensState& s, const LoadedExtras& x) {
    return {!x.StayOnTop, s.FormLeft == 10, s.FormTop == 20, s.FormWidth == 500, s.FormHeight == 300,
            s.BorderWide == 4, s.BorderPattern == 1, s.BorderColor == 65280, x.StoredViewMode == 1,
            s.ZoomLevel == 5, s.RefreshRatio == 3, s.ColorNegative, s.ColorEffect == 6,
            s.ColorFilter == 9, !s.CaptureCursor, s.MirrorHorizontal, s.MirrorVertical};
}
}  // namespace

TEST(Settings, AWholeStoredConfigurationIsRead) {
    FakeKey k = StoredKey();
    LensState s = Fresh();
    LoadedExtras x;
    LoadSettings(k, s, x);
    EXPECT_EQ(Taken(s, x), std::vector<bool>(17, true));
    EXPECT_FALSE(k.deleted);
    EXPECT_FALSE(k.open);
}

TEST(Settings, ReadingStopsAtTheFirstMissingOrMistypedValue) {
    for (size_t broken = 0; broken < std::size(ReadOrder); ++broken) {
        for (bool missing : {true, false}) {
            FakeKey k = StoredKey();
            if (missing) k.values.erase(ReadOrder[broken]);
            else k.values[ReadOrder[broken]] = broken % 2 ? Value{u"5"} : Value{OtherType{}};
            LensState s = Fresh();
            LoadedExtras x;
            LoadSettings(k, s, x);
            std::vector<bool> expected(std::size(ReadOrder), false);
            std::fill(expected.begin(), expected.begin() + broken, true);
            EXPECT_EQ(Taken(s, x), expected) << "broken at " << broken << (missing ? " (missing)" : " (mistyped)");
            EXPECT_FALSE(k.deleted);
        }
    }
}

TEST(Settings, AKeyOfAnotherVersionIsDeletedAndNothingIsRead) {
    const Value versions[] = {Value{u"3"}, Value{u""}, Value{u"4 "}, Value{u"04"}, Value{4}, Value{OtherType{}}};
    for (const auto& v : versions) {
        FakeKey k = StoredKey();
        k.values[u"Version"] = v;
        LensState s = Fresh();
        LoadedExtras x;
        LoadSettings(k, s, x);
        EXPECT_TRUE(k.deleted);
        EXPECT_EQ(Taken(s, x), std::vector<bool>(17, false));
    }
    FakeKey noVersion = StoredKey();
    noVersion.values.erase(u"Version");
    LensState s = Fresh();
    LoadedExtras x;
    LoadSettings(noVersion, s, x);
    EXPECT_TRUE(noVersion.deleted);
    EXPECT_EQ(Taken(s, x), std::vector<bool>(17, false));
}

TEST(Settings, NoKeyOrAnUnopenableKeyReadsNothing) {
    for (bool exists : {false, true}) {
        FakeKey k = StoredKey();
        k.exists = exists;
        k.openFails = exists;
        LensState s = Fresh();
        LoadedExtras x;
        LoadSettings(k, s, x);
        EXPECT_EQ(Taken(s, x), std::vector<bool>(17, false));
        EXPECT_FALSE(k.deleted);
    }
}

TEST(Settings, SaveWritesAllValuesInOrder) {
    FakeKey k;
    LensState s = Fresh();
    s.ViewMode = vmFullscreen2;
    s.BorderColor = 0xFFFFFF;
    s.ColorNegative = true;
    SaveSettings(k, s, true);
    EXPECT_EQ(k.written, std::vector<std::u16string>(std::begin(WriteOrder), std::end(WriteOrder)));
    EXPECT_EQ(std::get<std::u16string>(k.values[u"Version"]), u"4");
    EXPECT_EQ(std::get<int32_t>(k.values[u"VM"]), 5);
    EXPECT_EQ(std::get<int32_t>(k.values[u"CN"]), 1);
    EXPECT_EQ(std::get<int32_t>(k.values[u"OT"]), 1);
    EXPECT_EQ(std::get<int32_t>(k.values[u"Fx"]), 1438);
    EXPECT_EQ(std::get<int32_t>(k.values[u"BC"]), 0xFFFFFF);
    EXPECT_FALSE(k.open);

    // What is saved is read back as it was.
    LensState back = Fresh();
    back.ColorNegative = false;
    LoadedExtras x;
    x.StayOnTop = false;
    LoadSettings(k, back, x);
    EXPECT_TRUE(x.StayOnTop);
    EXPECT_EQ(x.StoredViewMode, 5);
    EXPECT_TRUE(back.ColorNegative);
    EXPECT_EQ(back.BorderColor, 0xFFFFFFu);
}

TEST(Settings, SaveStopsAtTheFirstFailedWriteAndKeepsTheRest) {
    const FakeKey before = StoredKey();
    for (int ok = 0; ok < 18; ++ok) {
        FakeKey k = StoredKey();
        k.failingWrite = ok;  // later writes would succeed: only stopping keeps them out
        LensState s = Fresh();
        SaveSettings(k, s, true);
        // The writes before the failed one, in order; the failed one and every later value
        // keep what the key held before.
        EXPECT_EQ(k.written, std::vector<std::u16string>(WriteOrder, WriteOrder + ok));
        for (int i = ok; i < 18; ++i)
            EXPECT_EQ(k.values.at(WriteOrder[i]), before.values.at(WriteOrder[i])) << "write " << ok << ", value " << i;
    }
    FakeKey unopenable;
    unopenable.openFails = true;
    SaveSettings(unopenable, Fresh(), true);
    EXPECT_TRUE(unopenable.written.empty());
}

TEST(Settings, KeyboardOptionsKeepWhatIsStoredAndFillInTheDefaults) {
    FakeKey hotkeys, follow;
    KeyboardOptions o;
    LoadKeyboardOptions(hotkeys, follow, o);  // nothing stored: every default, following off
    EXPECT_EQ(o.HotkeyTexts[0], u"Alt+Shift+Plus");
    EXPECT_FALSE(o.FollowFocus || o.FollowCaret);
    SaveKeyboardOptions(hotkeys, follow, o);  // the defaults written at exit
    EXPECT_EQ(hotkeys.written.size(), HotkeyActionCount);
    EXPECT_EQ(std::get<std::u16string>(hotkeys.values[u"FollowKeyboard"]), u"Alt+Shift+K");
    EXPECT_EQ(std::get<int32_t>(follow.values[u"Caret"]), 0);

    // A binding, an empty text (no hotkey) and one that does not parse are kept as they are;
    // a value of another type takes the default.
    hotkeys.values[u"ZoomIn"] = std::u16string(u"Ctrl+F9");
    hotkeys.values[u"ShowHide"] = std::u16string(u"");
    hotkeys.values[u"Negative"] = std::u16string(u"Hyper+N");
    hotkeys.values[u"ZoomOut"] = int32_t{5};
    follow.values[u"Focus"] = int32_t{1};
    follow.values[u"Caret"] = std::u16string(u"1");
    KeyboardOptions read;
    LoadKeyboardOptions(hotkeys, follow, read);
    EXPECT_EQ(read.HotkeyTexts[static_cast<size_t>(HotkeyAction::ZoomIn)], u"Ctrl+F9");
    EXPECT_EQ(read.HotkeyTexts[static_cast<size_t>(HotkeyAction::ShowHide)], u"");
    EXPECT_EQ(read.HotkeyTexts[static_cast<size_t>(HotkeyAction::Negative)], u"Hyper+N");
    EXPECT_EQ(read.HotkeyTexts[static_cast<size_t>(HotkeyAction::ZoomOut)], u"Alt+Shift+Minus");
    EXPECT_TRUE(read.FollowFocus);
    EXPECT_FALSE(read.FollowCaret);
    SaveKeyboardOptions(hotkeys, follow, read);
    EXPECT_EQ(std::get<std::u16string>(hotkeys.values[u"Negative"]), u"Hyper+N");
    EXPECT_EQ(std::get<std::u16string>(hotkeys.values[u"ZoomOut"]), u"Alt+Shift+Minus");
}

TEST(Settings, TheLanguageChoiceIsReadBackAndAnUnknownOneMeansWindowsOwn) {
    FakeKey settings, options;
    EXPECT_EQ(LoadLanguageChoice(options), LanguageChoice::AsWindows);  // nothing stored yet
    EXPECT_FALSE(options.exists);                                       // and nothing created
    for (LanguageChoice c : {LanguageChoice::English, LanguageChoice::Chinese, LanguageChoice::AsWindows}) {
        ASSERT_TRUE(SaveLanguageChoice(settings, options, c));
        EXPECT_EQ(std::get<std::u16string>(options.values[u"Language"]), LanguageChoiceText(c));
        EXPECT_EQ(LoadLanguageChoice(options), c);
    }
    options.values[u"Language"] = std::u16string(u"fr");
    EXPECT_EQ(LoadLanguageChoice(options), LanguageChoice::AsWindows);
    options.values[u"Language"] = int32_t{1};
    EXPECT_EQ(LoadLanguageChoice(options), LanguageChoice::AsWindows);
    options.failingWrite = options.writesTried;
    EXPECT_FALSE(SaveLanguageChoice(settings, options, LanguageChoice::English));
}

TEST(Settings, AChoiceOfLanguageBeforeTheFirstExitSurvivesTheNextStart) {
    // A first run: no settings key until the user picks English and the program is killed.
    FakeKey settings, options;
    ASSERT_TRUE(SaveLanguageChoice(settings, options, LanguageChoice::English));
    EXPECT_EQ(settings.written, std::vector<std::u16string>{u"Version"});
    // The next start's load keeps the key (the subkey with it) and the choice.
    LensState s = Fresh();
    LoadedExtras extras;
    LoadSettings(settings, s, extras);
    EXPECT_FALSE(settings.deleted);
    EXPECT_EQ(s.ZoomLevel, Fresh().ZoomLevel);  // nothing else was stored: values as at creation
    EXPECT_EQ(s.ViewMode, Fresh().ViewMode);
    EXPECT_EQ(LoadLanguageChoice(options), LanguageChoice::English);

    // A key that has its version already is left as it is.
    FakeKey stored = StoredKey(), more;
    ASSERT_TRUE(SaveLanguageChoice(stored, more, LanguageChoice::Chinese));
    EXPECT_TRUE(stored.written.empty());
}

// The zoom's hundredths and the picture's options round-trip through their two subkeys; an
// older version's key (no subkeys) reads as the whole level with everything else unchanged.
TEST(Settings, TheZoomAndThePictureOptionsRoundTrip) {
    LensState s = Fresh();
    SetZoom(s, 1600);
    s.FineSteps = true;
    s.Smooth = true;
    s.Brightness = 125;
    s.Contrast = 75;
    s.InvertLightness = true;
    s.ZoomPerMonitor = true;
    FakeKey zoom, picture;
    SaveZoomAndPicture(zoom, picture, s);
    EXPECT_EQ(zoom.written, (std::vector<std::u16string>{u"Percent", u"FineSteps", u"PerMonitor"}));
    EXPECT_EQ(picture.written, (std::vector<std::u16string>{u"Smooth", u"Brightness", u"Contrast", u"InvertLightness"}));

    LensState read = Fresh();
    read.ZoomLevel = 12;  // as the settings key holds it: the whole part, held to 12
    LoadZoomAndPicture(zoom, picture, read);
    EXPECT_EQ(read.MagPercent, 1600);
    EXPECT_EQ(read.ZoomLevel, 12);
    EXPECT_TRUE(read.FineSteps);
    EXPECT_TRUE(read.Smooth);
    EXPECT_EQ(read.Brightness, 125);
    EXPECT_EQ(read.Contrast, 75);
    EXPECT_TRUE(read.InvertLightness);
    EXPECT_TRUE(read.ZoomPerMonitor);
    zoom.values[u"PerMonitor"] = 7;
    read = Fresh();
    LoadZoomAndPicture(zoom, picture, read);
    EXPECT_FALSE(read.ZoomPerMonitor) << "anything but 1 is off";

    // A user who set the whole level to 3 by hand gets 3.
    read = Fresh();
    read.ZoomLevel = 3;
    LoadZoomAndPicture(zoom, picture, read);
    EXPECT_EQ(read.MagPercent, 300);

    // No subkeys (an older version wrote the key): the level, and the picture as it was.
    FakeKey noZoom, noPicture;
    read = Fresh();
    read.ZoomLevel = 5;
    LoadZoomAndPicture(noZoom, noPicture, read);
    EXPECT_EQ(read.MagPercent, 500);
    EXPECT_FALSE(read.Smooth || read.FineSteps || read.InvertLightness);
    EXPECT_EQ(read.Brightness, 100);
    EXPECT_EQ(read.Contrast, 100);
}

TEST(Settings, UnknownBrightnessAndContrastReadAsUnchanged) {
    struct Case { int32_t brightness, contrast, readB, readC; };
    const Case cases[] = {{0, 50, 0, 50}, {200, 200, 200, 200}, {-1, 49, 100, 100}, {201, 201, 100, 100}, {150, 0, 150, 100}};
    for (const Case& c : cases) {
        FakeKey zoom, picture;
        picture.exists = true;
        picture.values[u"Brightness"] = c.brightness;
        picture.values[u"Contrast"] = c.contrast;
        LensState s = Fresh();
        LoadZoomAndPicture(zoom, picture, s);
        EXPECT_EQ(s.Brightness, c.readB) << c.brightness;
        EXPECT_EQ(s.Contrast, c.readC) << c.contrast;
    }
    // A value of another type is as none.
    FakeKey zoom, picture;
    picture.exists = true;
    picture.values[u"Brightness"] = std::u16string(u"bright");
    LensState s = Fresh();
    LoadZoomAndPicture(zoom, picture, s);
    EXPECT_EQ(s.Brightness, 100);
}

TEST(Settings, TheTrackingRoundTripsAndAnUnknownValueIsCentred) {
    LensState s = Fresh();
    s.TrackEdges = true;
    FakeKey pointer;
    SavePointerOptions(pointer, s);
    EXPECT_EQ(std::get<int32_t>(pointer.values[u"Tracking"]), 1);
    LensState read = Fresh();
    LoadPointerOptions(pointer, read);
    EXPECT_TRUE(read.TrackEdges);
    pointer.values[u"Tracking"] = int32_t{2};
    read = Fresh();
    LoadPointerOptions(pointer, read);
    EXPECT_FALSE(read.TrackEdges);
    FakeKey none;
    read = Fresh();
    LoadPointerOptions(none, read);
    EXPECT_FALSE(read.TrackEdges);
}

TEST(Settings, ThePointerAidsRoundTripAndStoredValuesAreHeldToWhatIsOffered) {
    struct Aids {
        bool on;
        uint32_t color;
        int32_t width, gap, size;
    };
    const auto expectRead = [](const LensState& read, const Aids& want, const char* what) {
        EXPECT_EQ(read.Crosshair, want.on) << what;
        EXPECT_EQ(read.CrosshairColor, want.color) << what;
        EXPECT_EQ(read.CrosshairWidth, want.width) << what;
        EXPECT_EQ(read.CrosshairGap, want.gap) << what;
        EXPECT_EQ(read.PointerSize, want.size) << what;
    };
    LensState s = Fresh();
    s.Crosshair = true;
    s.CrosshairColor = 0x00FF8000;
    s.CrosshairWidth = 7;
    s.CrosshairGap = 0;
    s.PointerSize = 150;
    FakeKey pointer;
    SavePointerOptions(pointer, s);
    EXPECT_EQ(std::get<int32_t>(pointer.values[u"Crosshair"]), 1);
    EXPECT_EQ(std::get<int32_t>(pointer.values[u"CrosshairColor"]), 0x00FF8000);
    EXPECT_EQ(std::get<int32_t>(pointer.values[u"Size"]), 150);
    LensState read = Fresh();
    LoadPointerOptions(pointer, read);
    expectRead(read, {true, 0x00FF8000u, 7, 0, 150}, "written and read");

    // Values no menu offers, as a hand in the registry may leave them.
    struct Case {
        int32_t crosshair, color, width, gap, size;
        Aids want;
    };
    const Case cases[] = {
        {2, -1, 0, -5, 120, {false, 0x00FFFFFFu, 1, 0, 100}},
        {1, 0x000000FF, 51, 401, 300, {true, 0x000000FFu, 50, 400, 300}},
        {0, 0x01000000, 50, 400, 0, {false, 0u, 50, 400, 100}},
    };
    for (const Case& c : cases) {
        pointer.values[u"Crosshair"] = c.crosshair;
        pointer.values[u"CrosshairColor"] = c.color;
        pointer.values[u"CrosshairWidth"] = c.width;
        pointer.values[u"CrosshairGap"] = c.gap;
        pointer.values[u"Size"] = c.size;
        read = Fresh();
        LoadPointerOptions(pointer, read);
        expectRead(read, c.want, "held to what is offered");
    }
    // Nothing stored: the defaults, a red crosshair 4 wide with 24 clear, off.
    FakeKey none;
    read = Fresh();
    LoadPointerOptions(none, read);
    expectRead(read, {false, 0x000000FFu, 4, 24, 100}, "nothing stored");
}

// The docked bar's edge and thickness round trip; an unknown edge reads as the top, and the
// thickness is kept as stored (what the bar's monitor allows is decided where it docks).
TEST(Settings, TheDockedBarRoundTripsAndAnUnknownEdgeIsTheTop) {
    LensState s = Fresh();
    FakeKey docked;
    SaveDockOptions(docked, s);
    EXPECT_EQ(docked.written, (std::vector<std::u16string>{u"Edge"})) << "no thickness known yet";
    s.DockEdge = 3;
    s.DockSize = 270;
    SaveDockOptions(docked, s);
    LensState read = Fresh();
    LoadDockOptions(docked, read);
    EXPECT_EQ(read.DockEdge, 3);
    EXPECT_EQ(read.DockSize, 270);
    for (int32_t edge : {-1, 4, 1000}) {
        docked.values[u"Edge"] = edge;
        read = Fresh();
        LoadDockOptions(docked, read);
        EXPECT_EQ(read.DockEdge, 0) << edge;
    }
    FakeKey none;
    read = Fresh();
    LoadDockOptions(none, read);
    EXPECT_EQ(read.DockEdge, 0);
    EXPECT_EQ(read.DockSize, 0);
}

// Each monitor's zoom by its device name: written all at once, read one by one; one out of
// the zoom's range or of another type is not there.
TEST(Settings, EachMonitorsZoomIsReadByItsDeviceName) {
    FakeKey monitors;
    SaveMonitorZooms(monitors, {{u"\\\\.\\DISPLAY1", 200}, {u"\\\\.\\DISPLAY2", 400}});
    int32_t percent = 0;
    EXPECT_TRUE(LoadMonitorZoom(monitors, u"\\\\.\\DISPLAY2", percent));
    EXPECT_EQ(percent, 400);
    EXPECT_TRUE(LoadMonitorZoom(monitors, u"\\\\.\\DISPLAY1", percent));
    EXPECT_EQ(percent, 200);
    monitors.values[u"A"] = 99;
    monitors.values[u"B"] = 3201;
    monitors.values[u"C"] = std::u16string(u"300");
    for (const char16_t* name : {u"A", u"B", u"C", u"\\\\.\\DISPLAY3", u""}) {
        percent = 150;
        EXPECT_FALSE(LoadMonitorZoom(monitors, name, percent));
        EXPECT_EQ(percent, 150);
    }
}
