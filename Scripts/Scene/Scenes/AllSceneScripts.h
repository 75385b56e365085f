#pragma once

// Registers every numbered scene script with the scene-script registry. Called once at start-up,
// before the first level that loads scenes; tests call it to drive the real scenes.
void RegisterAllSceneScripts();

// The puzzle screens.
void RegisterPuzzleSceneScripts();
// The rooms and close-ups of the ranger's house (Act 0).
void RegisterAct0SceneScripts();
// The grounds, front rooms and desk close-ups of the Act 1 ranger station.
void RegisterAct1OfficeSceneScripts();
// The back rooms of the Act 1 ranger station: the coffee corner, the fax and the office.
void RegisterAct1BackSceneScripts();
// The Act 2 visitor centre: entrance hall, front desk, drawer cabinet, display cases, office.
void RegisterAct2VisitorSceneScripts();
// The Act 1 utility tunnel: its rooms and the missing-person report.
void RegisterAct1TunnelSceneScripts();
// The story close-ups of acts 2 and 3: the vending machine, the magazine and two notes.
void RegisterStoryCloseUpSceneScripts();
// The later puzzle screens of acts 1 to 3 on their shared frame.
void RegisterLaterPuzzleSceneScripts();
// The gift-shop hall, furnace, display and back room of Act 2, and the Act 2 grounds with the
// mailbox, the parcel and the kiosk.
void RegisterAct2GroundsSceneScripts();
// The gift shop of Act 2 (sales room, shelf, fish, cash register, books, viewfinder) and the
// storm drain with its key.
void RegisterAct2ShopSceneScripts();
// The Act 3 trail: trailhead and trash bin, the way to the picnic area, the construction site.
void RegisterAct3TrailSceneScripts();
// The Act 3 side trail with the pump, the washroom grounds and the tool shed, where the game ends.
void RegisterAct3GroundsSceneScripts();
// The Act 3 washroom (hall, washbasin, dispenser, stalls, sign, pipe and the opening beneath it)
// and the tool shed's interior and shelf.
void RegisterAct3IndoorSceneScripts();
