#pragma once

/// The names that cross between the host and a game (docs/protocol.md).
namespace protocol {

/// Raised inside the game when the handshake completes; the host never sends it.
inline constexpr char CONTAINER_CONTAINER_READY[] = "qfwContainerReady";

// Notices, from the host to the game.
inline constexpr char CONTAINER_GAME_PAUSING[] = "qfwGamePausing";
inline constexpr char CONTAINER_GAME_RESUMED[] = "qfwGameResumed";
inline constexpr char CONTAINER_MORE_GAMES_SHOWING[] = "qfwMoreGamesShowing";
inline constexpr char CONTAINER_MORE_GAMES_DISMISSED[] = "qfwMoreGamesDismissed";
inline constexpr char CONTAINER_GAME_QUITTING[] = "qfwGameQuitting";
inline constexpr char CONTAINER_BACK_BUTTON_PRESSED[] = "qfUserPressedBackButton";
inline constexpr char CONTAINER_PROFILE_CHANGED[] = "qfProfileChanged";

// Notices too, whatever their prefix says.
inline constexpr char CMD_SET_PLATFORM[] = "qfSetPlatform";
inline constexpr char CMD_REWARD_VIDEO_COMPLETE[] = "rewardVideoComplete";
inline constexpr char CMD_REWARD_VIDEO_FAIL[] = "rewardVideoFail";
inline constexpr char CMD_REWARD_VIDEO_DISMISSED[] = "rewardVideoDismissed";
inline constexpr char CMD_SCORE_SUBMIT_SUCCESS[] = "qfScoreSubmitSuccess";
inline constexpr char CMD_SCORE_SUBMIT_FAILED[] = "qfScoreSubmitFailed";
inline constexpr char CMD_INTERSTITIAL_DISMISSED[] = "interstitialDismissed";
inline constexpr char CMD_INTERSTITIAL_FAILED[] = "interstitialFailed";

// Commands, from the game to the host.
inline constexpr char CMD_GAME_READY[] = "qfGameReady";
inline constexpr char CMD_PAUSE_GAME[] = "qfRequestPauseGame";
inline constexpr char CMD_RESUME_GAME[] = "qfRequestResumeGame";
inline constexpr char CMD_SHOW_MORE_GAMES[] = "qfRequestShowMoreGames";
inline constexpr char CMD_QUIT_GAME[] = "qfRequestQuitGame";
inline constexpr char CMD_RECEIVE_STAT[] = "qfReceiveStat";
inline constexpr char CMD_LOG[] = "qfLog";
inline constexpr char CMD_SHOW_LEADERBOARD[] = "qfShowLeaderBoard";
inline constexpr char CMD_CHANGE_PROFILE[] = "qfChangeProfile";
inline constexpr char CMD_SHOW_AD[] = "qfShowAd";
inline constexpr char CMD_REMOVE_AD[] = "qfRemoveAd";
inline constexpr char CMD_SHOW_NEXT_AD[] = "qfShowNextAd";
inline constexpr char CMD_OPEN_APP_PURCHASE_PAGE[] = "openAppPurchasePage";
inline constexpr char CMD_CUSTOM_COMMAND[] = "customCommand";

// Commands that the host accepts and does nothing about.
inline constexpr char CMD_UNLOCK_ACHIEVEMENT[] = "qfUnlockAchievement";
inline constexpr char CMD_GET_INSTALLED_APPS[] = "qfGetInstalledApps";
inline constexpr char CMD_SET_FRAME_RATE[] = "qfSetFrameRate";
inline constexpr char CMD_SET_STAGE_QUALITY[] = "qfSetStageQuality";

// What a game reports through "reportGameState".
inline constexpr char GAMESTATE_MAIN_MENU[] = "main_menu";
inline constexpr char GAMESTATE_LEVEL_SELECT[] = "level_select";
inline constexpr char GAMESTATE_PLAYING[] = "playing";
inline constexpr char GAMESTATE_LEVEL_END[] = "level_end";
inline constexpr char GAMESTATE_GAME_END[] = "game_end";
/// The host reports this one itself.
inline constexpr char GAMESTATE_MORE_GAMES[] = "more_games";

} // namespace protocol
