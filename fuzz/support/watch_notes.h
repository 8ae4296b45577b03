// The notes of an inotify watch descriptor, read without waiting.
#pragma once
#include <sys/inotify.h>
#include <unistd.h>

namespace fuzzsupport {

// Reads every note waiting on the descriptor (opened with IN_NONBLOCK) and tells each one's
// watch to told(watch, lost); lost is set on a note that the queue overflowed, notes went missing.
template <class Told>
void ReadWatchNotes(int notes, Told told) {
  alignas(inotify_event) char buffer[4096];
  for (ssize_t got; (got = read(notes, buffer, sizeof buffer)) > 0;)
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      told(event->wd, (event->mask & IN_Q_OVERFLOW) != 0);
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
}

}  // namespace fuzzsupport
