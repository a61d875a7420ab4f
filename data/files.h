// The names of the files the planetarium reads from its working folder.
#pragma once

// The settings, read at start and written at every quit from the map.
inline constexpr const char* kSettingsFile = "kosmini.dat";
// The five catalogue files of epoch 2000.
inline constexpr const char* kStarFile = "bs2000.dat";
inline constexpr const char* kPositionFile = "bsx2000.dat";
inline constexpr const char* kMotionFile = "bsv2000.dat";
inline constexpr const char* kConstellationFile = "bc2000.dat";
inline constexpr const char* kNameFile = "bsn2000.dat";
// The astronomical constants and the find list.
inline constexpr const char* kConstantsFile = "kosmcons.dat";
inline constexpr const char* kFindFile = "kosmfind.dat";

// Every file a run reads besides the settings: what a new working folder
// is given from the shipped data.
inline constexpr const char* kDataFiles[] = {kStarFile,  kPositionFile,  kMotionFile, kConstellationFile,
                                             kNameFile, kConstantsFile, kFindFile};
