// The parameter rows of an effect engine, one line per parameter, in refresh
// order (block 0..4, then element). Included by effectengines.cpp (the row
// table) and forms/effectpanel.* (the form's members), each with its own
// definition of ZP_FX_ROW:
//
//   ZP_FX_ROW(block, element, slider, value label, caption label, caption,
//             column box, caption box, minimum, maximum, label text,
//             place on the form, grid row, grid column, creation order)
//
// No include guard: it is meant to be included more than once.

// Wah-Wah
ZP_FX_ROW(0, 1, horizontalSlider_WahWah_Filter, label_WahWah_Filter_V, label_WahWah_Filter_T, "Filter：",
          verticalLayout_58, horizontalLayout_59, 0, 127, AllData::hz8000Text, WahWahColumn, 0, 0, 6)
ZP_FX_ROW(0, 2, horizontalSlider_WahWah_AutoWah, label_WahWah_AutoWah_V, label_WahWah_AutoWah_T, "Auto Wah：",
          verticalLayout_56, horizontalLayout_57, 0, 127, AllData::percentText, WahWahColumn, 0, 0, 8)
ZP_FX_ROW(0, 3, horizontalSlider_WahWah_Resonance, label_WahWah_Resonance_V, label_WahWah_Resonance_T,
          "Resonance：", verticalLayout_57, horizontalLayout_58, 0, 127, AllData::percentText, WahWahColumn, 0, 0, 7)
// Distortion
ZP_FX_ROW(1, 1, horizontalSlider_Distortion_PreGain, label_Distortion_PreGain_V, label_Distortion_PreGain_T,
          "PreGain：", verticalLayout_78, horizontalLayout_79, 0, 127, AllData::percentText, DistortionLeft, 0, 0, 1)
ZP_FX_ROW(1, 2, horizontalSlider_Distortion_Filter, label_Distortion_Filter_V, label_Distortion_Filter_T,
          "Filter：", verticalLayout_62, horizontalLayout_63, 0, 127, AllData::hz8000Text, DistortionLeft, 0, 0, 2)
ZP_FX_ROW(1, 3, horizontalSlider_Distortion_Resonance, label_Distortion_Resonance_V,
          label_Distortion_Resonance_T, "Resonance：", verticalLayout_64, horizontalLayout_65, 0, 127,
          AllData::percentText, DistortionLeft, 0, 0, 3)
ZP_FX_ROW(1, 4, horizontalSlider_Distortion_RC_LPF, label_Distortion_RC_LPF_V, label_Distortion_RC_LPF_T,
          "RC-LPF：", verticalLayout_65, horizontalLayout_66, 0, 127, AllData::hz1500To8000Text, DistortionLeft,
          0, 0, 4)
ZP_FX_ROW(1, 5, horizontalSlider_Distortion_PostGain, label_Distortion_PostGain_V, label_Distortion_PostGain_T,
          "PostGain：", verticalLayout_63, horizontalLayout_64, 0, 127, AllData::percentText, DistortionRight, 0,
          0, 5)
// Pitch-shift
ZP_FX_ROW(2, 1, horizontalSlider_Pitch_Tone, label_Pitch_Tone_V, label_Pitch_Tone_T, "1/2 Tone：",
          verticalLayout_72, horizontalLayout_73, 52, 76, AllData::semitoneText, PitchLeft, 0, 0, 9)
ZP_FX_ROW(2, 2, horizontalSlider_Pitch_FineOne, label_Pitch_FineOne_V, label_Pitch_FineOne_T, "Fine one：",
          verticalLayout_71, horizontalLayout_72, 0, 127, EffectEngines::decimalText, PitchLeft, 0, 0, 10)
ZP_FX_ROW(2, 3, horizontalSlider_Pitch_Filter, label_Pitch_Filter_V, label_Pitch_Filter_T, "Filter：",
          verticalLayout_70, horizontalLayout_71, 0, 127, AllData::hz8000Text, PitchLeft, 0, 0, 11)
ZP_FX_ROW(2, 4, horizontalSlider_Pitch_Resonance, label_Pitch_Resonance_V, label_Pitch_Resonance_T,
          "Resonance：", verticalLayout_68, horizontalLayout_69, 0, 127, AllData::percentText, PitchLeft, 0, 0, 12)
ZP_FX_ROW(2, 5, horizontalSlider_Pitch_Dry_Wat_Mix, label_Pitch_Dry_V, label_Pitch_Dry_T, "Dry/Wet-Mix：",
          verticalLayout_69, horizontalLayout_70, 0, 127, AllData::percentText, PitchRight, 0, 0, 13)
// Reverb/Delay: elements 1..7 reverb, 8..11 delay
ZP_FX_ROW(3, 1, horizontalSlider_Reverb_LevelRev, label_Reverb_LevelRev_V, label_Reverb_LevelRev_T, "LevelRev：",
          verticalLayout_48, horizontalLayout_49, 0, 127, AllData::percentText, ReverbGrid, 0, 0, 14)
ZP_FX_ROW(3, 2, horizontalSlider_Reverb_PreHP, label_Reverb_PreHP_V, label_Reverb_PreHP_T, "PreHP：",
          verticalLayout_38, horizontalLayout_40, 0, 127, AllData::hz1200Text, ReverbGrid, 1, 0, 15)
ZP_FX_ROW(3, 3, horizontalSlider_Reverb_PreDelay, label_Reverb_PreDelay_V, label_Reverb_PreDelay_T, "PreDelay：",
          verticalLayout_46, horizontalLayout_47, 0, 127, AllData::msText, ReverbGrid, 2, 0, 16)
ZP_FX_ROW(3, 4, horizontalSlider_Reverb_TimeRev, label_Reverb_TimeRev_V, label_Reverb_TimeRev_T, "TimeRev：",
          verticalLayout_47, horizontalLayout_48, 0, 127, AllData::percent200Text, ReverbGrid, 3, 0, 17)
ZP_FX_ROW(3, 5, horizontalSlider_Reverb_HDamp, label_Reverb_HDamp_V, label_Reverb_HDamp_T, "HDamp：",
          verticalLayout_52, horizontalLayout_53, 0, 127, AllData::percentText, ReverbGrid, 1, 1, 20)
ZP_FX_ROW(3, 6, horizontalSlider_Reverb_Tone, label_Reverb_Tone_V, label_Reverb_Tone_T, "Tone：",
          verticalLayout_49, horizontalLayout_50, 0, 127, AllData::levelTableText, ReverbGrid, 2, 1, 19)
ZP_FX_ROW(3, 7, horizontalSlider_Reverb_ToneFreq, label_Reverb_ToneFreq_V, label_Reverb_ToneFreq_T, "ToneFreq：",
          verticalLayout_51, horizontalLayout_52, 0, 127, EffectEngines::decimalText, ReverbGrid, 3, 1, 18)
ZP_FX_ROW(3, 8, horizontalSlider_Reverb_LevelDel, label_Reverb_LevelDel_V, label_Reverb_LevelDel_T, "LevelDel：",
          verticalLayout_50, horizontalLayout_51, 0, 127, AllData::percentText, DelayColumn, 0, 0, 21)
ZP_FX_ROW(3, 9, horizontalSlider_Reverb_PreLP, label_Reverb_PreLP_V, label_Reverb_PreLP_T, "PreLP：",
          verticalLayout_53, horizontalLayout_54, 0, 127, AllData::hz1500To8000Text, DelayColumn, 0, 0, 22)
ZP_FX_ROW(3, 10, horizontalSlider_Reverb_TimeDel, label_Reverb_TimeDel_V, label_Reverb_TimeDel_T, "TimeDel：",
          verticalLayout_54, horizontalLayout_55, 0, 127, AllData::longDelayText, DelayColumn, 0, 0, 23)
ZP_FX_ROW(3, 11, horizontalSlider_Reverb_Feedback, label_Reverb_Feedback_V, label_Reverb_Feedback_T, "Feedback：",
          verticalLayout_55, horizontalLayout_56, 0, 127, AllData::percentText, DelayColumn, 0, 0, 24)
// Mod-Fx
ZP_FX_ROW(4, 1, horizontalSlider_Mod_Level, label_Mode_Level_V, label_Mode_Level_T, "Level：", verticalLayout_80,
          horizontalLayout_81, 0, 127, AllData::percentText, LevelColumn, 0, 0, 32)
ZP_FX_ROW(4, 2, horizontalSlider_Mod_DelTime, label_Mode_DelTime_V, label_Mode_DelTime_T, "DelTime：",
          verticalLayout_59, horizontalLayout_60, 0, 127, AllData::shortDelayText, ModGrid, 0, 0, 25)
ZP_FX_ROW(4, 3, horizontalSlider_Mod_Feedback, label_Mode_Feedback_V, label_Mode_Feedback_T, "Feedback：",
          verticalLayout_66, horizontalLayout_67, 0, 127, AllData::percentText, ModGrid, 1, 0, 26)
ZP_FX_ROW(4, 4, horizontalSlider_Mod_PreHP, label_Mode_PreHP_V, label_Mode_PreHP_T, "PreHP：", verticalLayout_67,
          horizontalLayout_68, 0, 127, AllData::hz1200Text, ModGrid, 2, 0, 27)
ZP_FX_ROW(4, 5, horizontalSlider_Mod_HDamp, label_Mode_HDamp_V, label_Mode_HDamp_T, "HDamp：", verticalLayout_73,
          horizontalLayout_74, 0, 127, AllData::percentText, ModGrid, 3, 0, 28)
ZP_FX_ROW(4, 6, horizontalSlider_Mod_Rate, label_Mode_Rate_V, label_Mode_Rate_T, "Rate：", verticalLayout_76,
          horizontalLayout_77, 0, 127, AllData::rateTableText, ModGrid, 1, 1, 31)
ZP_FX_ROW(4, 7, horizontalSlider_Mod_Depth, label_Mode_Depth_V, label_Mode_Depth_T, "Depth：", verticalLayout_75,
          horizontalLayout_76, 0, 127, AllData::percentText, ModGrid, 2, 1, 30)
ZP_FX_ROW(4, 8, horizontalSlider_Mod_TremShape, label_Mode_TremShape_V, label_Mode_TremShape_T, "TremShape：",
          verticalLayout_74, horizontalLayout_75, 0, 127, AllData::percentText, ModGrid, 3, 1, 29)
