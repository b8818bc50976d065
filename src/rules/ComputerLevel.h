#pragma once
// The computer's strengths as the setting stores them. Easy, Normal and Hard
// play by rules of thumb (ai/AI); Master searches ahead (MasterSearch).
namespace koikoi::rules {

inline constexpr int kEasyLevel = 0;
inline constexpr int kNormalLevel = 1;
inline constexpr int kHardLevel = 2;
inline constexpr int kMasterLevel = 3;

}  // namespace koikoi::rules
