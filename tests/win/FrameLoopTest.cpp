// The lens window against a recording renderer: what the window tells the renderer, in order,
// for a mode change, a command, a frame and a resize drag, and what it does with the answers (a
// control the system would not make, mirrors refused, the system full screen refused). The
// factory's entry makes the recording renderer of the kind the window asks for.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/AppMessages.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "tests/win/LensProbe.h"
#include "tests/win/WinTestSupport.h"

namespace {
const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

// What the renderers were told, in order, and the kinds the window asked the factory for.
std::vector<std::string> Told;
std::vector<RendererKind> Made;
std::vector<PictureInput> Shown;
// How the recording renderer answers.
struct Answers {
    bool RefuseControl = false;     // the magnifier kind's mode entry finds no control
    bool RefuseOnLeaving = false;   // the magnifier kind finds no control leaving the full screen
    bool RefuseMirrors = false;     // a mirrored transform is refused
    bool RefuseFullscreen = false;  // the system full screen's picture is refused
    bool RefuseDocked = false;      // the magnifier kind finds no control for the docked bar
    ResizePlan Plan;                // what a resize step needs
} Answer;

std::string Name(TViewModes m) { return std::to_string(static_cast<int>(m)); }

class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(RendererKind kind) : FKind(kind) {}
    bool PresentsTheWindow() const override { return FKind == RendererKind::Gdi; }
    bool Running() const override { return true; }
    void Prepare() override { Told.push_back("Prepare"); }
    bool ColorEffectIn(TViewModes) const override { return true; }
    bool SmoothsIn(TViewModes) const override { return true; }
    StepAnswer BeginModeChange(const LensScene&, TViewModes from, TViewModes to) override {
        Told.push_back("Begin " + Name(from) + ">" + Name(to));
        StepAnswer a;
        a.ControlRefused = FKind == RendererKind::Magnifier && Answer.RefuseOnLeaving && from == vmFullscreen;
        return a;
    }
    StepAnswer EnterMode(const LensScene& lens, TViewModes) override {
        Told.push_back("Enter " + Name(lens.State.ViewMode));
        StepAnswer a;
        a.ControlRefused = FKind == RendererKind::Magnifier &&
                           (Answer.RefuseControl || (Answer.RefuseDocked && lens.State.ViewMode == vmDocked));
        return a;
    }
    void Finish(const LensScene&) override { Told.push_back("Finish"); }
    void Release(const LensScene&) override { Told.push_back("Release"); }
    void Hidden(const LensScene&) override { Told.push_back("Hidden"); }
    bool RestartForPointer(const LensScene&) override {
        Told.push_back("Restart");
        return FKind == RendererKind::Magnifier;
    }
    PictureOutcome Show(const PictureInput& in, HWND) override {
        Told.push_back("Show");
        Shown.push_back(in);
        if (in.Path == PicturePath::SystemFullscreen && Answer.RefuseFullscreen) return PictureOutcome::FullscreenRefused;
        return PictureOutcome::Shown;
    }
    void Invalidate() override { Told.push_back("Invalidate"); }
    bool ApplyTransform(const LensState& s) override {
        Told.push_back("Transform " + std::to_string(s.MagPercent));
        return !(Answer.RefuseMirrors && (s.MirrorVertical || s.MirrorHorizontal));
    }
    void ApplyColor(const LensState&) override { Told.push_back("Color"); }
    void ApplySmoothing(const LensState&) override { Told.push_back("Smoothing"); }
    void FitPicture(int32_t w, int32_t h) override {
        Told.push_back("Fit " + std::to_string(w) + "x" + std::to_string(h));
    }
    void PlacePicture(int32_t, int32_t) override { Told.push_back("Place"); }
    ResizePlan PlanResize(const LensState&, int32_t, int32_t) const override { return Answer.Plan; }
    void DrawRing(HDC, const BorderRing&) override { Told.push_back("Ring"); }

private:
    RendererKind FKind;
};

std::unique_ptr<Renderer> MakeRecording(RendererKind kind) {
    Made.push_back(kind);
    return std::make_unique<RecordingRenderer>(kind);
}

// The steps told since the last mark that are one of `names`.
std::vector<std::string> Only(std::initializer_list<const char*> names) {
    std::vector<std::string> kept;
    for (const std::string& t : Told)
        for (const char* n : names)
            if (t.rfind(n, 0) == 0) kept.push_back(t);
    return kept;
}

class FrameLoop : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        SetCursorPos(1000, 500);
        Told.clear();
        Made.clear();
        Shown.clear();
        Answer = {};
        MakeRendererEntry = MakeRecording;
    }
    void Start() {
        Application->CreateForm(LensWindow);
        LensWindow->Show();
    }
    void TearDown() override {
        if (LensWindow) Application->DestroyForms();
        LensWindow = nullptr;
        MakeRendererEntry = MakeRenderer;
        DeleteUserKey(Key);
    }
};
}  // namespace

TEST_F(FrameLoop, AModeChangeTellsTheRendererItsStepsThenAsksForOnePicture) {
    Start();
    ASSERT_TRUE(LensWindow->MagnifierRuns()) << "composition on: the magnifier kind";
    EXPECT_EQ(Made, (std::vector<RendererKind>{RendererKind::Gdi, RendererKind::Magnifier}));
    Told.clear();
    Shown.clear();
    LensWindow->SetViewMode(vmInside);
    EXPECT_EQ(Told, (std::vector<std::string>{"Invalidate", "Begin 2>1", "Enter 1", "Show"}));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Path, PicturePath::Windowed);
    EXPECT_EQ(Shown[0].ViewWidth, Probe().Lens().ViewWidth);
    EXPECT_FALSE(Shown[0].Always);
    // A frame: one picture of the lens as it is, nothing else asked.
    Told.clear();
    LensWindow->Tick();
    EXPECT_EQ(Told, (std::vector<std::string>{"Show"}));
}

TEST_F(FrameLoop, ACommandTellsTheRendererWhatChangedTheNextFrameShowsItAndTheMenuIsMarked) {
    Start();
    Told.clear();
    Shown.clear();
    LensWindow->RunCommand(Command::Zoom, 300);
    EXPECT_EQ(Only({"Transform", "Show"}), (std::vector<std::string>{"Transform 300"})) << "no picture of its own";
    EXPECT_TRUE(ZoomLevelRow(2)->Checked());
    EXPECT_FALSE(ZoomLevelRow(1)->Checked());
    LensWindow->Tick();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Percent, 300);
    // The colour reaches the renderer and the input alike.
    Told.clear();
    LensWindow->RunCommand(Command::Negative);
    EXPECT_EQ(Only({"Color"}), (std::vector<std::string>{"Color"}));
    EXPECT_TRUE(LensWindow->Item(MenuEntry::Negative)->Checked());
    LensWindow->Tick();
    EXPECT_TRUE(Shown.back().ColorNegative);
}

TEST_F(FrameLoop, MirrorsTheRendererRefusesAreOffAndUnmarked) {
    Start();
    Answer.RefuseMirrors = true;
    LensWindow->RunCommand(Command::VerticalMirror);
    EXPECT_FALSE(Probe().Lens().MirrorVertical);
    EXPECT_FALSE(LensWindow->Item(MenuEntry::VerticalMirror)->Checked());
    Answer.RefuseMirrors = false;
    LensWindow->RunCommand(Command::VerticalMirror);
    EXPECT_TRUE(Probe().Lens().MirrorVertical);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::VerticalMirror)->Checked());
}

TEST_F(FrameLoop, NoControlHandsOverToTheGdiKindInTheAbsoluteOutsideMode) {
    Answer.RefuseControl = true;
    Start();
    EXPECT_EQ(Made, (std::vector<RendererKind>{RendererKind::Gdi, RendererKind::Magnifier, RendererKind::Gdi}));
    EXPECT_FALSE(LensWindow->MagnifierRuns());
    EXPECT_EQ(Probe().Lens().ViewMode, vmOutsidepre);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::AbsoluteOutsideMode)->Visible());
    EXPECT_TRUE(LensWindow->Item(MenuEntry::AbsoluteOutsideMode)->Checked());
    // The new renderer was made ready and entered the mode afresh, then showed a picture.
    const auto prepared = std::find(Told.begin(), Told.end(), "Prepare");
    ASSERT_NE(prepared, Told.end());
    const std::vector<std::string> after(prepared, Told.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "Enter 3"), after.end());
    EXPECT_EQ(after.back(), "Show");
}

// No control for the docked bar: the GDI kind takes over in the absolute outside mode, the
// shell's room given back and the lens at its own rectangle.
TEST_F(FrameLoop, NoControlForTheDockedBarGivesItsRoomBack) {
    Start();
    RECT own{}, now{};
    GetWindowRect(LensWindow->Handle(), &own);
    static int bars = 0;
    const SystemEntries saved = System();
    System().AppBarMessage = [](DWORD message, PAPPBARDATA) -> UINT_PTR {
        bars += message == ABM_NEW ? 1 : message == ABM_REMOVE ? -1 : 0;
        return TRUE;
    };
    Answer.RefuseDocked = true;
    LensWindow->RunCommand(Command::ViewMode, vmDocked);
    System() = saved;
    EXPECT_EQ(Probe().Lens().ViewMode, vmOutsidepre);
    EXPECT_FALSE(LensWindow->MagnifierRuns());
    EXPECT_EQ(bars, 0) << "registered and removed";
    GetWindowRect(LensWindow->Handle(), &now);
    EXPECT_TRUE(EqualRect(&own, &now));
}

TEST_F(FrameLoop, ARefusedSystemFullScreenEndsInTheLenssOwnAfterTheFrame) {
    Start();
    if (!LensWindow->Item(MenuEntry::SystemFullscreenMode)->Visible()) GTEST_SKIP() << "no system full screen here";
    Answer.RefuseFullscreen = true;
    LensWindow->RunCommand(Command::Zoom, 200);
    Shown.clear();
    LensWindow->SetViewMode(vmFullscreen2);
    // The first picture is asked for whether the point moved or not, and refused.
    ASSERT_FALSE(Shown.empty());
    EXPECT_TRUE(Shown[0].Always);
    EXPECT_EQ(Shown[0].Path, PicturePath::SystemFullscreen);
    EXPECT_EQ(Probe().Lens().ViewMode, vmFullscreen2) << "not within the mode change";
    PumpFor(50);
    EXPECT_EQ(Probe().Lens().ViewMode, vmFullscreen);
    EXPECT_TRUE(LensWindow->Item(MenuEntry::FullscreenMode)->Checked());
}

TEST_F(FrameLoop, AResizeStepTakesTheRenderersStepsInItsOrder) {
    Start();
    Probe().SetLensRect({100, 100, 482, 272});
    LensWindow->SetViewMode(vmOutside);
    Answer.Plan.Add({ResizeTask::Picture});
    Answer.Plan.Add({ResizeTask::Area, 120, 60});
    Answer.Plan.Add({ResizeTask::Size});
    Answer.Plan.Add({ResizeTask::Ring});
    SetCursorPos(581, 371);
    SendMessageW(LensWindow->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(481, 271));
    Told.clear();
    SendMessageW(LensWindow->Handle(), WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(451, 251));
    EXPECT_EQ(Only({"Show", "Fit", "Ring"}), (std::vector<std::string>{"Show", "Fit 120x60", "Ring"}));
    // The window took its size from the state between the picture area and the ring.
    RECT r{};
    GetWindowRect(LensWindow->Handle(), &r);
    EXPECT_EQ(r.right - r.left, Probe().Lens().FormWidth);
    EXPECT_EQ(r.bottom - r.top, Probe().Lens().FormHeight);
    EXPECT_LT(Probe().Lens().FormWidth, 482);
    SendMessageW(LensWindow->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(451, 251));
}

TEST_F(FrameLoop, NoControlWhileLeavingTheFullScreenEndsThatRenderersStepsAtOnce) {
    Start();
    LensWindow->SetViewMode(vmFullscreen);
    Answer.RefuseOnLeaving = true;
    Told.clear();
    Made.clear();
    LensWindow->SetViewMode(vmOutside);
    // The magnifier kind is told no more after its refusal: no mode is entered with it.
    ASSERT_FALSE(Told.empty());
    EXPECT_EQ(Told[1], "Begin 4>2");
    const auto prepared = std::find(Told.begin(), Told.end(), "Prepare");
    ASSERT_NE(prepared, Told.end());
    EXPECT_EQ(std::find(Told.begin(), prepared, "Enter 2"), prepared) << "the old renderer entered no mode";
    EXPECT_EQ(Made, (std::vector<RendererKind>{RendererKind::Gdi}));
    EXPECT_EQ(Probe().Lens().ViewMode, vmOutsidepre);
    EXPECT_NE(std::find(prepared, Told.end(), "Enter 3"), Told.end());
}

// The pointer as the frame loop reads it: an animated one's step is part of the picture's input,
// so each new step is a new picture even where nothing else moves.
TEST_F(FrameLoop, AnAnimatedPointersNextStepIsANewPicture) {
    const HCURSOR busy = TwoStepPointer(0xFF0000, 0x00FF00, 6);
    ASSERT_NE(busy, nullptr);
    Start();
    bool seen[2] = {};
    const DWORD start = GetTickCount();
    while (!(seen[0] && seen[1]) && GetTickCount() - start < 1500) {
        SetCursor(busy);  // the pointer shown, as a window under it would set it
        Shown.clear();
        Probe().TickWith(LensWindowProbe::ReadPointer());
        for (const PictureInput& in : Shown)
            if (in.Pointer.Shape == reinterpret_cast<uintptr_t>(busy) && (in.Pointer.Step == 0 || in.Pointer.Step == 1))
                seen[in.Pointer.Step] = true;
        PumpFor(20);
    }
    EXPECT_TRUE(seen[0]) << "the first step";
    EXPECT_TRUE(seen[1]) << "the second, 100 ms on";
    DestroyCursor(busy);
}
