#pragma once

#include <filesystem>
#include <string>

/// Facts about the machine that the game runs on.
namespace tilewyrm::Device {

/// The device clock in Unix seconds. Any thread may ask.
double UnixTime();
/// Seconds since the device started: a clock that the player cannot set, which runs on while the device sleeps and
/// starts again from 0 when it restarts. Any thread may ask.
double SecondsSinceBoot();

/// The folder that keeps the player's files between runs.
std::filesystem::path DataFolder();

std::string Name();
std::string Model();
std::string OperatingSystem();
/// What draws the picture. The window sets it when it has chosen a renderer.
std::string& GraphicsName();

/// Whether a network interface other than loopback is up.
bool IsNetworkReachable();

}  // namespace tilewyrm::Device
