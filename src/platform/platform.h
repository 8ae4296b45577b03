#pragma once

// Small layers in place of the platform interfaces: serial components, port map,
// parallel port, lock file, sound and the rest.
namespace platform {}
