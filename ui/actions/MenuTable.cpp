// What each command does in the window, one row each: the commands with a dialog, the
// clipboard or a view of the window's own. The session runs every other command itself
// (TSetSession::Run); a row here with no handler only gives such a command its system's key.
#include "Actions.h"

#include "ui/Unit1.h"

namespace gx5 {

namespace {

using C = TCommand;
using F = TForm1;
using S = QKeySequence::StandardKey;

const TCommandHandler kHandlers[] = {
    {C::LoadSet, S::Open, [](F& f, bool) { f.LoadBtnClick(); }},
    {C::Save, S::Save, [](F& f, bool) { f.SaveClick(); }},
    {C::SaveAs, S::UnknownKey, [](F& f, bool) { f.SaveAsClick(); }},
    {C::CompareWith, S::UnknownKey, [](F& f, bool) { f.CompareWithClick(); }},
    {C::OpenSystem, S::UnknownKey, [](F& f, bool) { f.OpenSystemClick(); }},
    {C::NewSystem, S::UnknownKey, [](F& f, bool) { f.NewSystemClick(); }},
    {C::ExportAnimation, S::UnknownKey, [](F& f, bool) { f.ExportAnimationClick(); }},
    {C::ExportOverview, S::UnknownKey, [](F& f, bool) { f.ExportOverviewClick(); }},
    {C::ExportSheet, S::UnknownKey, [](F& f, bool) { f.ExportSheetClick(); }},
    {C::ExportPage, S::UnknownKey, [](F& f, bool) { f.ExportPageClick(); }},
    {C::ExportSite, S::UnknownKey, [](F& f, bool) { f.ExportSiteClick(); }},
    {C::Print, S::Print, [](F& f, bool) { f.PrintClick(); }},
    {C::Quit, S::UnknownKey, [](F& f, bool) { f.close(); }},
    {C::Undo, S::Undo},
    {C::Copy, S::Copy, [](F& f, bool) { f.CopyClick(); }},
    {C::Paste, S::Paste, [](F& f, bool) { f.PasteClick(); }},
    {C::SetOverview, S::UnknownKey, [](F& f, bool shown) { f.OverviewClick(shown); }},
    {C::About, S::UnknownKey, [](F& f, bool) { f.AboutClick(); }},
    {C::AboutQt, S::UnknownKey, [](F& f, bool) { f.AboutQtClick(); }},
};

const TRowHandler kRowHandlers[] = {
    {"RotateLeft", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::RotateLeft); }},
    {"RotateRight", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::RotateRight); }},
    {"Invert", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::Invert); }},
    {"Clear", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::Clear); }},
    {"Copy", [](F& f, TChannel c) { f.CopyRowClick(c); }},
    {"Paste", [](F& f, TChannel c) { f.PasteRowClick(c); }},
};

} // namespace

std::span<const TCommandHandler> CommandHandlers() {
    return kHandlers;
}

std::span<const TRowHandler> RowHandlers() {
    return kRowHandlers;
}

} // namespace gx5
