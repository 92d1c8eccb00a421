// The lens window's design: its fixed properties and the menu tree with every caption and
// hint. Items are reached by position elsewhere, so the order here is part of the program.
#include "lens/MainUnit.h"

// Builds the lens window's fixed look and its whole popup menu, then ties window events, menu
// items and the tray icon to their handlers. The constructor runs it, so the item pointers it
// fills are ready when FormCreate sets the check marks and when FormShow and FormHide change a
// caption. The tree has to be complete before the binding half, which fetches many items by their
// position in a submenu. Several positions also stand for setting values, so moving an item means
// changing its handler table and the index FormCreate computes.
void TMainForm::CreateDesign() {
    SetCursor(crHandPoint);
    ActivateOnShow = false;
    SetFormStyle(fsStayOnTop);
    // Only a starting size: FormCreate replaces it with the creation rectangle and then with the
    // stored one.
    SetBounds(0, 0, 240, 240);

    TMenuItem& m = PopupMenu1.Items();
    ZoomLevels1 = m.Add(L"缩放");
    // Holds the addresses of the member pointers, so the loop can fill the members themselves.
    // Index 0 gets caption 1, which is why FormCreate marks ZoomLevel - 1: level 3 marks index 2.
    TMenuItem** zoom[] = {&N1x1, &N2x1, &N3x1, &N4x1, &N5x1, &N6x1, &N7x1, &N8x1, &N9x1, &N10x1, &N11x1, &N12x1};
    for (int i = 0; i < 12; ++i) *zoom[i] = ZoomLevels1->Add(std::to_wstring(i + 1));

    // Two independent switches, not a choice of one: FormCreate marks each from its own flag, so
    // both can be checked.
    Mirror1 = m.Add(L"镜像");
    VerticalMirror1 = Mirror1->Add(L"垂直");
    HorizontalMirror1 = Mirror1->Add(L"水平");

    // The position here is the ColorFilter value itself: FormCreate marks the item at that index,
    // 0 for None1 up to 12 for Red1. An item put in between would give stored values another
    // meaning.
    ColorFilter1 = m.Add(L"滤镜");
    None1 = ColorFilter1->Add(L"无");
    LowBlue031 = ColorFilter1->Add(L"低蓝色 3%");
    LowBlue101 = ColorFilter1->Add(L"低蓝色 -5%");
    LowBlue201 = ColorFilter1->Add(L"低蓝色 -10%");
    LowBlue301 = ColorFilter1->Add(L"低蓝色 -15%");
    LowBlue401 = ColorFilter1->Add(L"低蓝色 -20%");
    LowBlue501 = ColorFilter1->Add(L"低蓝色 -25%");
    Yellow1 = ColorFilter1->Add(L"黄色");
    Violet1 = ColorFilter1->Add(L"紫色");
    Cyan1 = ColorFilter1->Add(L"青色");
    Blue1 = ColorFilter1->Add(L"蓝色");
    Green1 = ColorFilter1->Add(L"绿色");
    Red1 = ColorFilter1->Add(L"红色");

    // As with the filters, the index is the stored ColorEffect value, 0 to 6.
    ColorEffect1 = m.Add(L"效果");
    None2 = ColorEffect1->Add(L"无");
    GRB1 = ColorEffect1->Add(L"G-R-B");
    RBG1 = ColorEffect1->Add(L"R-B-G");
    BGR1 = ColorEffect1->Add(L"B-G-R");
    GBR1 = ColorEffect1->Add(L"G-B-R");
    BRG1 = ColorEffect1->Add(L"B-R-G");
    Grayscale1 = ColorEffect1->Add(L"灰度");

    N2 = m.Add(L"负片");
    ShowCursor1 = m.Add(L"光标");

    // The position is RefreshRatio - 1, so ratio 1 marks Real1 and ratio 4 marks Quarter1.
    CaptureSpeed1 = m.Add(L"刷新速率");
    Real1 = CaptureSpeed1->Add(L"实际");
    Half1 = CaptureSpeed1->Add(L"一半");
    hird1 = CaptureSpeed1->Add(L"三次");
    Quarter1 = CaptureSpeed1->Add(L"四分之一");

    ViewModes1 = m.Add(L"查看模式");
    Cursor1 = ViewModes1->Add(L"光标");
    InsideFreezed1 = ViewModes1->Add(L"内部");
    Outside1 = ViewModes1->Add(L"外部");
    Outsidepre1 = ViewModes1->Add(L"外部（绝对）");
    Fullscreen1 = ViewModes1->Add(L"全屏");
    // FormCreate disables and hides this item.
    FullscreenCursor1 = ViewModes1->Add(L"全屏 X", L"高级全屏");

    // Invisible, yet it still holds index 8 among the top-level items; removing it would shift all
    // that follow.
    N5 = m.Add(L"-");
    N5->SetVisible(false);

    BorderWides1 = m.Add(L"边框宽度");
    TMenuItem** widths[] = {&N11, &N21, &N31, &N41, &N51, &N61, &N71, &N81, &N101, &N121, &N141, &N161};
    // Position and width part ways after 8: index 8 is width 10 and index 11 is width 16.
    // FormCreate therefore asks BorderWideItem for the index instead of subtracting one.
    const int widthValues[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16};
    for (int i = 0; i < 12; ++i) *widths[i] = BorderWides1->Add(std::to_wstring(widthValues[i]));

    N1 = m.Add(L"边框样式");
    // The first two are alternatives, marked for BorderPattern 0 and 1.
    DashLine1 = N1->Add(L"虚线");
    SolidColor1 = N1->Add(L"纯色");
    N6 = N1->Add(L"[ 颜色 ]");

    FixWindowSize1 = m.Add(L"固定镜头大小");
    Stayontop1 = m.Add(L"置顶显示");
    // FormShow and FormHide swap the two words of this caption.
    Hide1 = m.Add(L"隐藏/显示");
    N3 = m.Add(L"-");
    Help1 = m.Add(L"帮助");
    About1 = m.Add(L"信息");
    Exit1 = m.Add(L"退出");

    OnCreate = Bind(this, &TMainForm::FormCreate);
    OnDestroy = Bind(this, &TMainForm::FormDestroy);
    OnShow = Bind(this, &TMainForm::FormShow);
    OnHide = Bind(this, &TMainForm::FormHide);
    OnClose = Bind(this, &TMainForm::FormClose);
    OnEndSession = Bind(this, &TMainForm::FormEndSession);
    // Exit1Click just calls Close(), so the menu leaves by the window's own closing path.
    Exit1->OnClick = Bind(this, &TMainForm::Exit1Click);
    OnMouseUp = Bind(this, &TMainForm::FormMouseUp);
    OnMouseLeave = Bind(this, &TMainForm::FormMouseLeave);
    OnMouseWheelDown = Bind(this, &TMainForm::FormMouseWheelDown);
    OnMouseWheelUp = Bind(this, &TMainForm::FormMouseWheelUp);
    FixWindowSize1->OnClick = Bind(this, &TMainForm::FixWindowSize1Click);
    // Must keep the order of the widths table above, since the loop pairs handler and item by
    // index alone.
    void (TMainForm::*widthClicks[])(TObject*) = {
        &TMainForm::N11Click, &TMainForm::N21Click, &TMainForm::N31Click,  &TMainForm::N41Click,
        &TMainForm::N51Click, &TMainForm::N61Click, &TMainForm::N71Click,  &TMainForm::N81Click,
        &TMainForm::N101Click, &TMainForm::N121Click, &TMainForm::N141Click, &TMainForm::N161Click};
    for (int i = 0; i < 12; ++i) BorderWides1->Items(i)->OnClick = Bind(this, widthClicks[i]);
    DashLine1->OnClick = Bind(this, &TMainForm::DashLine1Click);
    SolidColor1->OnClick = Bind(this, &TMainForm::SolidColor1Click);
    N6->OnClick = Bind(this, &TMainForm::N6Click);
    Cursor1->OnClick = Bind(this, &TMainForm::Cursor1Click);
    InsideFreezed1->OnClick = Bind(this, &TMainForm::InsideFreezed1Click);
    Outside1->OnClick = Bind(this, &TMainForm::Outside1Click);
    Outsidepre1->OnClick = Bind(this, &TMainForm::Outsidepre1Click);
    Fullscreen1->OnClick = Bind(this, &TMainForm::Fullscreen1Click);
    FullscreenCursor1->OnClick = Bind(this, &TMainForm::FullscreenCursor1Click);
    PopupMenu1.Owner = Handle();
    void (TMainForm::*zoomClicks[])(TObject*) = {
        &TMainForm::N1x1Click, &TMainForm::N2x1Click, &TMainForm::N3x1Click,   &TMainForm::N4x1Click,
        &TMainForm::N5x1Click, &TMainForm::N6x1Click, &TMainForm::N7x1Click,   &TMainForm::N8x1Click,
        &TMainForm::N9x1Click, &TMainForm::N10x1Click, &TMainForm::N11x1Click, &TMainForm::N12x1Click};
    for (int i = 0; i < 12; ++i) ZoomLevels1->Items(i)->OnClick = Bind(this, zoomClicks[i]);
    void (TMainForm::*filterClicks[])(TObject*) = {
        &TMainForm::None1Click,      &TMainForm::LowBlue031Click, &TMainForm::LowBlue101Click, &TMainForm::LowBlue201Click,
        &TMainForm::LowBlue301Click, &TMainForm::LowBlue401Click, &TMainForm::LowBlue501Click, &TMainForm::Yellow1Click,
        &TMainForm::Violet1Click,    &TMainForm::Cyan1Click,      &TMainForm::Blue1Click,      &TMainForm::Green1Click,
        &TMainForm::Red1Click};
    // The count is written out, so a new filter needs a menu item, a table entry and a higher
    // limit here.
    for (int i = 0; i < 13; ++i) ColorFilter1->Items(i)->OnClick = Bind(this, filterClicks[i]);
    void (TMainForm::*effectClicks[])(TObject*) = {&TMainForm::None2Click, &TMainForm::GRB1Click, &TMainForm::RBG1Click,
                                                   &TMainForm::BGR1Click,  &TMainForm::GBR1Click, &TMainForm::BRG1Click,
                                                   &TMainForm::Grayscale1Click};
    for (int i = 0; i < 7; ++i) ColorEffect1->Items(i)->OnClick = Bind(this, effectClicks[i]);
    // From here items are bound by name, so their place in the menu doesn't matter.
    VerticalMirror1->OnClick = Bind(this, &TMainForm::VerticalMirror1Click);
    HorizontalMirror1->OnClick = Bind(this, &TMainForm::HorizontalMirror1Click);
    N2->OnClick = Bind(this, &TMainForm::N2Click);
    ShowCursor1->OnClick = Bind(this, &TMainForm::ShowCursor1Click);
    Real1->OnClick = Bind(this, &TMainForm::Real1Click);
    Half1->OnClick = Bind(this, &TMainForm::Half1Click);
    hird1->OnClick = Bind(this, &TMainForm::hird1Click);
    Quarter1->OnClick = Bind(this, &TMainForm::Quarter1Click);
    Stayontop1->OnClick = Bind(this, &TMainForm::Stayontop1Click);
    Hide1->OnClick = Bind(this, &TMainForm::Hide1Click);
    Help1->OnClick = Bind(this, &TMainForm::Help1Click);
    About1->OnClick = Bind(this, &TMainForm::About1Click);
    TrayIcon1.OnMouseDown = Bind(this, &TMainForm::TrayIcon1MouseDown);
}
