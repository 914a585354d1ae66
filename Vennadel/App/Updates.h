#pragma once

// The software-update hook. Vennadel is updated with the system's packages: there is no updater of its own, so
// "Check for Updates…" stays disabled and nothing ever contacts an update server.
namespace Updates {

constexpr bool canCheckForUpdates()
{
    return false;
}

} // namespace Updates
