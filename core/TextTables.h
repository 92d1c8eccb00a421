// The program's own names (mutex names, application title, caption, tray hint) are kept as
// scrambled tables and decoded at run time. No <windows.h>: decoded and tested natively.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "core/Texts.h"

// Character i is the low 16 bits of entry i plus the table's constant, wrapping in 16 bits.
std::u16string DecodeText(std::span<const int32_t> table, uint16_t constant);

std::u16string MutexName1Text();  // 8 characters: held while Tarnwick runs
std::u16string MutexName2Text();  // 10 characters: held while Dorvanhelm runs
std::u16string AppTitleText();    // the application title, always equal to MutexName2Text()
std::u16string CaptionText();     // 10 characters: the lens window's caption, last line of the hint
std::u16string ProductText();     // 16 characters: middle line of the tray hint
std::u16string VendorText();      // 14 characters: first line of the tray hint
std::u16string TrayHintText();    // vendor CR LF product CR LF caption
std::u16string VersionText(Language language);  // second line of the About window's link: 10 characters in Chinese
std::u16string CopyrightText();   // 25 characters: the About window's last text
std::u16string WebAddressText();  // 30 characters: the page the About window opens
std::u16string AboutLine1Text();  // caption CR LF product (28 characters)
std::u16string AboutLine2Text(Language language);  // vendor CR LF version (26 characters in Chinese)
