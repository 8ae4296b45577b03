#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The editor's file commands, each asking for the file through the program's file dialog
// (params::CorrectHooks::AskFile); a cancelled dialog changes nothing.
// "Шаблон" → "Сохранить": a template saved from Current\ (*.tmw).
void SaveTemplateMenu(shell::AppContext& ctx, TmRecord& tm);
// "Шаблон" → "Загрузить": a template from Current\ loaded into the editor.
void LoadTemplateMenu(shell::AppContext& ctx, TmRecord& tm);
// sbMeter: a meter list chosen in PLH_CSV\, its name into leFlMeter.
void ChooseMeterList(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
