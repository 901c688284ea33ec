#pragma once

// The fields of the input column by the names the window gives them. A run
// reads its inputs as values (tasks/run_inputs.h); these names say which
// field a stop is about, which history an entry goes to, and, in the window,
// which control holds what.
namespace orvanta {

// The edits of the input column.
enum class TEditId { LatEdt, LonEdt, Lat2Edt, Lon2Edt, DistEdt, DistEdt1, AzEdt, AzEdt1 };

// Its combos and the landing/take-off radio group.
enum class TChoiceId { NSLst, WELst, NS2Lst, WE2Lst, UnitBox, UnitBox1, AzBox, AzBox1, appGrp };

// Field histories; the values are the menus' tags.
enum class THistoryId { LatMenu = 0, LonMenu = 1, AzimMenu = 2, DistMenu = 3 };

}  // namespace orvanta
