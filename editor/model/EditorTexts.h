#pragma once
// The editor's own texts: titles, captions and messages, exactly as the user sees them.

#include <string_view>

namespace velkaris::editor {

inline constexpr std::string_view kApplicationTitle = "Velkaris2 Tilewright";
// The main window's caption before it is shown, and once a level has a name or none.
inline constexpr std::string_view kFormCaption = "Velkaris2 Tilewright";
inline constexpr std::string_view kTitledCaptionPrefix = "Velkaris2 Tilewright--";
inline constexpr std::string_view kUntitledCaption = "Velkaris2 Tilewright--Untitled";
// The size label as the window starts; later texts are made from the grid size.
inline constexpr std::string_view kInitialSizeLabel = "15x15";

inline constexpr std::string_view kWarningTitle = "Warning";
inline constexpr std::string_view kInformationTitle = "Information";

inline constexpr std::string_view kPlaceBallFirstMessage = "please place the ball before placing target.";
inline constexpr std::string_view kSaveCompletedMessage = "Save completed.";
inline constexpr std::string_view kSaveFailedPrefix = "Save failed: ";
inline constexpr std::string_view kGridSizeRangeMessage = "The numeric you entered must be between 5 and 15.";
inline constexpr std::string_view kGridSizeErrorMessage = "Error,please enter again.";

}  // namespace velkaris::editor
