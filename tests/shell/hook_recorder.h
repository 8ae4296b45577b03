#pragma once
#include <QStringList>

#include "shell/app_context.h"
#include "shell/hooks.h"

// Binds the shell's slots to a log, "name" or "name:args" per call, and keeps the last
// visibility asked for each "window.control".
struct HookRecorder {
  explicit HookRecorder(shell::AppContext& ctx) {
    shell::Hooks& h = ctx.Part<shell::Hooks>();
    // Visibility goes to the map and not to the log, so it does not disturb tests that compare the
    // order of calls.
    h.SetControlVisible = [this](const QString& w, const QString& c, bool v) { visible[w + "." + c] = v; };
    h.CloseMainWindow = [this] { log << "CloseMainWindow"; };
    h.ArrangeInRS232 = [this] { log << "ArrangeInRS232"; };
    h.FillSpeedListNewP = [this] { log << "FillSpeedListNewP"; };
    h.ApplyAccessLevel = [this](int level) { log << QString("ApplyAccessLevel:%1").arg(level); };
    h.SetPollControls = [this](bool on) { log << QString("SetPollControls:%1").arg(on); };
    h.SetLptOptions = [this](quint16 delay, quint16 base, int device) {
      // The base is written in hexadecimal and the other two in decimal: delay 5, base 0x378 and
      // device 1 give "SetLptOptions:5,378,1".
      log << QString("SetLptOptions:%1,%2,%3").arg(delay).arg(base, 0, 16).arg(device);
    };
    h.ProbeParallelPort = [this](int n) {
      // No port is opened. The flag is read at the time of the call, so a test can change it after
      // binding.
      return shell::ParPortProbe{QString("/dev/parport%1").arg(n), parPortPresent,
                                 parPortPresent ? QString() : QString("no ppdev interface")};
    };
    // These slots take no arguments, so one loop can bind them all. Each lambda keeps its own copy
    // of the name, since the loop variable is gone by the time a hook is called.
    for (auto [slot, name] : {std::pair{&h.RdPutSetFile, "RdPutSetFile"}, {&h.ResetLinkState, "ResetLinkState"},
                              {&h.ResetKeyStates, "ResetKeyStates"}, {&h.ResetDeviceStates, "ResetDeviceStates"},
                              {&h.ResetAddressDialog, "ResetAddressDialog"}, {&h.ClearParamTable, "ClearParamTable"},
                              {&h.ClearPasswordFlags, "ClearPasswordFlags"}, {&h.SetArcGridHeads, "SetArcGridHeads"},
                              {&h.ClearRdKindFlags, "ClearRdKindFlags"}, {&h.ResetPollMode, "ResetPollMode"},
                              {&h.ClearArcDecodeByte, "ClearArcDecodeByte"},
                              {&h.ClearPollCycleFlag, "ClearPollCycleFlag"}, {&h.DefaultPageSetup, "DefaultPageSetup"},
                              {&h.SetCorCaptions, "SetCorCaptions"}, {&h.CloseInRS232, "CloseInRS232"}})
      *slot = [this, n = QString(name)] { log << n; };
  }
  // A control that was never mentioned counts as visible; use Asked to find out whether a call was
  // made at all.
  bool Visible(const QString& key) const { return visible.value(key, true); }
  bool Asked(const QString& key) const { return visible.contains(key); }

  QStringList log;
  QHash<QString, bool> visible;
  bool parPortPresent = true;
};
