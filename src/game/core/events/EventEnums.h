#pragma once

#include "engine/core/Enum.h"

namespace game {

// The bus keys by member name only; the values just follow declaration order.

SE_ENUM(MainEnumEvent, NextLevel, Restart, Win, Fail, Pause, Clear, PrepareLevel, PreparePlayer,
        PrepareGame, GeneratePlayer, SetFinishPoint)

SE_ENUM(GameStatesEM, Paused, EndGame, StartGame, OnWin, OnFail)

SE_ENUM(PopupsEnum, OpenStartGame, OpenLosePopup, OpenWinPopup)

SE_ENUM(GenerateEnumEM, Generate, Update, SetPlayer)

SE_ENUM(CameraEM, StopShake, StartShake)

// Raised and heard by no code; its first four members are the MainEnumEvent events of the
// same names.
SE_ENUM(MainEvents, Clear, PreparePlayer, PrepareLevel, PrepareGame, GameStarted, GameEnded)

}  // namespace game
