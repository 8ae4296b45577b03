#pragma once

// The controls of the parameters window TCorrect, in window order. Each X(name) becomes a
// typed id (params::Ctl::name) and the control's name in the record's name table.
#define TAVO_CORRECT_CONTROLS(X)                                                              \
  /* window, title lines and notebooks */                                                     \
  X(Correct) X(Label50) X(Label48) X(Label47) X(TabN_TM) X(pPLH) X(TabN_PLH) X(Label_ConnectModem)        \
  X(TabbedNotebook1) X(ToolBar1) X(TabbedNotebook2)                                            \
  X(ToolButton1) X(ToolButton3) X(ToolButton5) X(ToolButton6) X(ToolButton9) X(ToolButton11)   \
  /* identification panel */                                                                  \
  X(Panel1) X(Label1) X(StaticText1) X(StaticText_JLR) X(Label6) X(ComboBox2) X(LabeledEdit29) \
  X(LabeledEdit28) X(Label52) X(StaticText22) X(Label5) X(Label7) X(ProgressBar1) X(Label8)    \
  X(ProgressBar2) X(Label49) X(leIdentPLH) X(leEIC) X(pBaner_TM) X(lNameCorrTM) X(lOrg_TM)    \
  X(lAdr_TM) X(lEIC_TM) X(lCodW_Ed) X(lPersAcc) X(lNameMet) X(lDis_Sens) X(lAn_Sens)          \
  /* page "ГАЗ" */                                                                            \
  X(LabeledEdit1) X(LabeledEdit2) X(LabeledEdit3) X(LabeledEdit4) X(Label33) X(ComboBox1)      \
  X(Label4) X(Panel3) X(LabeledEdit30) X(RadioButton1) X(RadioButton2) X(RadioButton3)         \
  X(ComboBox_TypeGas) X(Label_TypeGas) X(ComboBox_KgV) X(Label_KgV) X(LabeledEdit_HvGc)        \
  X(Label_dtHvGc)                                                                              \
  /* page "СЧЕТЧИК" */                                                                        \
  X(ComboBox9) X(Label3) X(Edit_ImpRot) X(LabeledEdit5) X(LabeledEdit6) X(LabeledEdit7)        \
  X(LabeledEdit8) X(LabeledEdit9) X(LabeledEdit10) X(LabeledEdit16) X(ComboBox13) X(Label55)   \
  X(LabeledEdit_OutMeter) X(ComboBox_TypeR) X(Label_TypeR) X(LabeledEdit_EsAl)                 \
  /* pages "УСТ. РАБ." */                                                                     \
  X(SpinEdit1) X(Label9) X(LabeledEdit13) X(LabeledEdit17) X(ComboBox3) X(Label10)             \
  X(MaskEdit1) X(Label40) X(MaskEdit2) X(Label41) X(MaskEdit3) X(Label42) X(ComboBox_Lang)     \
  X(Label_Lang) X(ComboBox4) X(Label11) X(LabeledEdit14) X(LabeledEdit18) X(ComboBox6)         \
  X(Label13) X(ComboBox7) X(Label14) X(StaticText_TypeInt) X(Label_TypeInt) X(SpinEdit2)       \
  X(Label38) X(ComboBox_RS2) X(Label_RS2) X(ComboBox_Term2) X(Label_Term2) X(leDlt_dP)         \
  X(L_IntWr_dP)                                                                                \
  /* page "УСТ. АВАР." */                                                                     \
  X(LabeledEdit20) X(LabeledEdit21) X(LabeledEdit22) X(LabeledEdit23) X(LabeledEdit26)        \
  X(LabeledEdit27) X(ComboBox10) X(lSens) X(LabeledEdit11) X(e_dPmin) X(e_dPmax) X(e_dP)       \
  X(lFl_Pconst) X(Fl_Pconst) X(lFl_Tconst) X(Fl_Tconst) X(lFl_dPconst) X(Fl_dPconst)           \
  X(lFl_Qconst) X(Fl_Qconst) X(eQconst)                                                        \
  /* page "ИНСТАЛЯЦИЯ" */                                                                     \
  X(ComboBox5) X(Label17) X(LabeledEdit24) X(LabeledEdit25) X(ComboBox8) X(Label19)            \
  X(LabeledEdit15) X(Panel2) X(LabeledEdit19) X(RadioButton4) X(RadioButton5) X(RadioButton6)  \
  X(RadioGroup1) X(ComboBox_dHvGs) X(Label_dHvGs)                                              \
  /* unit labels beside the pressure and volume values */                                     \
  X(Label15) X(Label16) X(Label18) X(Label31) X(Label39) X(Label62)                            \
  /* page "ОБЪЕМ" */                                                                          \
  X(StaticText4) X(StaticText5) X(StaticText6) X(StaticText7) X(StaticText18) X(StaticText19)  \
  X(StaticText20) X(StaticText8) X(StaticText21) X(StaticText24) X(StaticText31) X(StaticText9) \
  X(Label21) X(Label22) X(Label23) X(Label2) X(Label24) X(Label25) X(Label26) X(Label43)        \
  X(Label27) X(Label28) X(Label29) X(Label44) X(LabeledEdit_EsH) X(LabeledEdit_EsD)            \
  X(LabeledEdit_EsM)                                                                           \
  /* page "ИЗМЕРЕНИЕ" */                                                                      \
  X(StaticText12) X(StaticText15) X(StaticText11) X(StaticText10) X(StaticText17)              \
  X(StaticText16) X(StaticText13) X(StaticText14) X(StaticText23) X(Button1) X(Label30)        \
  X(Label32) X(Label20) X(Label46) X(Label34) X(Label35) X(Label51) X(Label56) X(Label57)      \
  X(lContr_dP) X(sContr_dP) X(lKTS) X(sKTS) X(l_dP) X(s_dP)                                    \
  /* page "ВЕРС. ПО" */                                                                       \
  X(StaticText2) X(Label36) X(lVersPO) X(StaticText37) X(Label37) X(LabeledEdit12)             \
  X(Edit_IzmAlarm) X(Label_IzmAlarm) X(Label_MaskHex) X(SpeedButton_ContrFunc) X(Label_Inf1)   \
  /* archive pages: alarm period choice */                                                    \
  X(rdAlDay) X(rbAlHour) X(rbAlAll) X(lAlarmDay) X(lAlarmHour) X(PanAlDay) X(PanAlHour)        \
  X(Splitter_Alarm)                                                                            \
  /* PLH mirror panel */                                                                      \
  X(leQmax) X(leQmin) X(leMeter) X(leQtrn) X(leQtrs) X(leNumMeter) X(Label45) X(leQcur)        \
  X(lTypeM) X(lTypeUser) X(Label54) X(Label53) X(Label59) X(Label58) X(Label61) X(Label60)     \
  X(Label64) X(Label63) X(cbKimp) X(cbTypeM) X(cbTypeUser) X(cbWinterSum) X(curArc)            \
  X(meContTm) X(meDataC) X(meHour) X(seCorTm)                                                  \
  /* telemetry-module and modem panel */                                                      \
  X(lBanTap) X(bSostTap) X(bUpTap_On) X(bUpTap_Off) X(bStopMod) X(lSostTap) X(stSostTap)       \
  X(lTM_StopMod) X(stTimeStopMod) X(lTimeVent) X(pNo_Klapan) X(Label67) X(bZeroErP)            \
  X(lEraseAllV) X(bEraseAllV) X(BitBtn1) X(BitBtn3) X(bEraseSost) X(bRdCurV) X(bCalTwoP)       \
  X(leVh_1) X(leVh_2) X(leVd_1) X(leVd_2) X(leVsum_1) X(leVsum_2) X(lDataC_TM) X(lHour_TM)     \
  X(lContTm_TM) X(lWinterSum_TM) X(VersPO_TM) X(leSetCurArc) X(leCurSens1) X(leCurSens2)       \
  X(leCurSens3) X(leCurSens4) X(leCurSens5) X(leCurSens6) X(Label66) X(Label65) X(leDel)       \
  X(leQmaxW) X(leQminW) X(leQtrnW) X(leQtrsW) X(leKimpW) X(leMeterW) X(leNumMeterW)            \
  X(meDataC_TM) X(meHour_TM) X(meContTm_TM) X(cbWinterSum_TM) X(lVersPO_TM) X(pParMeterW)      \
  X(pOperArc) X(cbTypeM_W)                                                                     \
  /* main menu */                                                                             \
  X(MainMenu1) X(MenuCorr) X(N1) X(N2) X(N3) X(N4) X(N5) X(N6) X(N7) X(N8) X(N9) X(N10)        \
  X(N11) X(N12) X(N13) X(N14) X(N15) X(N16) X(N17) X(N18) X(N20) X(N21) X(N22) X(N23) X(N24)   \
  X(N25) X(N26) X(N27) X(N28) X(N29) X(N30) X(N32) X(N33) X(N81) X(N110) X(N111)               \
  X(N_WrProgParam) X(fBD) X(fPrb) X(txt1) X(xls1) X(rdFilOld) X(wrFilOld) X(newCorr) X(JLR)    \
  X(K3001) X(mTestM) X(rdLPT) X(rdRS_232) X(RS2321) X(RS2322) X(BD) X(LPT_rdArc) X(EraseMod)   \
  X(HelpBD)

// The archive grids of TCorrect.
#define TAVO_CORRECT_GRIDS(X) \
  X(StringGrid6) X(StringGrid1) X(StringGrid3) X(StringGrid5) X(StringGrid2) X(StringGrid4) \
  X(StringGrid_Rez) X(strGr_AlHour)

// The grids of the telemetry notebook TabN_TM: (name, columns, rows).
#define TAVO_CORRECT_TM_GRIDS(X) \
  X(sgWin_An, 7, 10) X(sgWin_Di, 5, 10) X(sgMetSens_TM, 3, 10) X(sgParMetTM, 3, 8)
