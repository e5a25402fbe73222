/*
 * Keeps the picture paths in one ordered table and answers questions about it by position. At
 * compile time indexOf turns a path into its index, and Ranges uses that to mark the run of
 * pictures that belongs to a screen. At run time picturesOf cuts this run out of the table, while
 * the four lookups at the end add a number to the index of a first picture. The order of the table
 * therefore carries meaning: moving, inserting or removing a path can change what a screen
 * releases or which picture a number gets, with no error from the compiler.
 */
#include "ui/picture_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace bxxl {
namespace {

// clang-format off
constexpr std::array<const char*, 894> Paths{
    "Login/login_bg.png", "Login/login_default.png", "Login/login_btn.png", "Login/login_prog_e.png",
    "Login/login_prog_f.png", "Login/login.png", "Login/wood_bar.png", "Login/logouc.png", "Login/enter_game.png",
    "Login/nick_name.png", "Login/account.png", "Login/password.png", "Login/landing_layout_bg.png",
    "Login/pay_top_bg_login.png", "Login/et_bg.png", "Login/box_bg_checked.png", "Login/nickname_bg_up.png",
    "Login/nickname_bg_down.png", "Login/btn_begin_down.png", "Login/btn_login_down.png", "Login/btn_quick_down.png",
    "Login/btn_register1_down.png", "Login/btn_register2_down.png", "Login/btn_register3_down.png",
    "Login/btn_switch_down.png", "Login/enter_bg.png", "Login/enter_title_bg.png", "Login/enter_btn_bg.png",
    "Login/enter_btn_bg1.png", "Login/enter_reg_btn_bg.png", "Login/enter_reg_btn_bg1.png", "Login/enter_ret_1.png",
    "Login/enter_ret_2.png", "Login/enter_input_bg.png", "Login/enter_input_bg2.png", "Login/enter_action_btn.png",
    "Login/enter_action_btn1.png", "Login/xingbie_bg.png", "Login/xingbie_nan.png", "Login/xingbie_nv.png",
    "Login/btn_nan.png", "Login/btn_nan_press.png", "Login/btn_nv.png", "Login/btn_nv_press.png",
    "Login/btn_xingbie.png", "Login/btn_xingbie_press.png",

    "Logopic/0.jpg", "Logopic/1.jpg", "Logopic/2.jpg", "Logopic/3.jpg", "Logopic/4.jpg", "Logopic/5.jpg",
    "Logopic/fanye_1.png", "Logopic/fanye_2.png", "Logopic/logo_enter_.png", "Logopic/help_3.png",
    "Logopic/guide_bg.png",

    "PlayerState/top_scroll.png", "PlayerState/top_bg.png", "PlayerState/top_info_bg.png", "PlayerState/exp_prog_f.png",
    "PlayerState/exp_prog_e.png", "PlayerState/default_logo.png", "PlayerState/head_bg.png",
    "PlayerState/head_blink.png", "PlayerState/main_nengliang.png", "PlayerState/main_qi.png",
    "PlayerState/main_xue.png",

    "MainMenu/bottom_bg_big.png", "MainMenu/icon_info_normal.png", "MainMenu/icon_info_press.png",
    "MainMenu/icon_weapon_normal.png", "MainMenu/icon_weapon_press.png", "MainMenu/icon_business_normal.png",
    "MainMenu/icon_business_press.png", "MainMenu/icon_skill_normal.png", "MainMenu/icon_skill_press.png",
    "MainMenu/icon_shop_normal.png", "MainMenu/icon_shop_press.png", "MainMenu/icon_map_normal.png",
    "MainMenu/icon_map_press.png", "MainMenu/icon_buddy_normal.png", "MainMenu/icon_buddy_press.png",
    "MainMenu/icon_message_normal.png", "MainMenu/icon_message_press.png", "MainMenu/icon_group_normal.png",
    "MainMenu/icon_group_press.png", "MainMenu/icon_setting_normal.png", "MainMenu/icon_setting_press.png",
    "MainMenu/icon_91_normal.png", "MainMenu/icon_91_press.png", "MainMenu/icon_feedback.png",
    "MainMenu/icon_feedback_h.png", "MainMenu/icon_package_normal.png", "MainMenu/icon_package_press.png",
    "MainMenu/icon_activity_normal.png", "MainMenu/icon_activity_press.png", "MainMenu/icon_getreward.png",
    "MainMenu/icon_getreward_press.png", "MainMenu/icon_chinaheart.png", "MainMenu/icon_chinaheart_press.png",
    "MainMenu/button_white.png", "MainMenu/button_white_h.png", "MainMenu/gm_message_normal.png",
    "MainMenu/gm_message_press.png", "MainMenu/icon_marry_normal.png", "MainMenu/icon_marry_press.png",
    "MainMenu/main_kaiguan.png", "MainMenu/main_kaiguan_press.png", "MainMenu/main_renwu.png",
    "MainMenu/main_renwu_press.png", "MainMenu/main_zhuangbei.png", "MainMenu/main_zhuangbei_press.png",
    "MainMenu/main_shequ.png", "MainMenu/main_paihangbang.png", "MainMenu/main_paihangbang_press.png",
    "MainMenu/main_huodong.png", "MainMenu/main_huodong_press.png", "MainMenu/main_set.png",
    "MainMenu/main_set_press.png", "MainMenu/main_zudui.png", "MainMenu/main_zudui_press.png",
    "MainMenu/main_wulindahui.png", "MainMenu/main_wulindahui_press.png", "MainMenu/main_xiayou.png",
    "MainMenu/main_xiayou_press.png", "MainMenu/icon_god_normal.png", "MainMenu/icon_god_press.png",
    "MainMenu/icon_roulette_normal.png", "MainMenu/icon_roulette_press.png", "MainMenu/icon_home_normal.png",
    "MainMenu/icon_home_press.png", "MainMenu/icon_bangzhuan_normal.png", "MainMenu/icon_bangzhuan_press.png",
    "MainMenu/icon_wulin_normal.png", "MainMenu/icon_wulin_press.png", "MainMenu/icon_yingdao_normal.png",
    "MainMenu/icon_yingdao_press.png", "MainMenu/icon_vip_normal.png", "MainMenu/icon_vip_press.png",
    "MainMenu/icon_vip_disabled.png",

    "MapBg/map.jpg", "MapBg/mapname_bg.png", "MapBg/map_1.png", "MapBg/map_1h.png", "MapBg/map_2.png",
    "MapBg/map_2h.png", "MapBg/map_3.png", "MapBg/map_3h.png", "MapBg/map_4.png", "MapBg/map_4h.png", "MapBg/map_5.png",
    "MapBg/map_5h.png", "MapBg/map_6.png", "MapBg/map_6h.png", "MapBg/map_7.png", "MapBg/map_7h.png", "MapBg/map_8.png",
    "MapBg/map_8h.png", "MapBg/yxp1.png", "MapBg/yxp2.png", "MapBg/copyfight.png", "MapBg/guanka.png",
    "MapBg/guanka2.png", "MapBg/guanka3.png", "MapBg/yin1.png", "MapBg/yin2.png", "MapBg/scene1_a.jpg",
    "MapBg/scene1_b.jpg", "MapBg/scene1_c.jpg", "MapBg/scene1_d.jpg", "MapBg/scene1_1.png", "MapBg/scene1_2.png",
    "MapBg/scene1_3.png", "MapBg/scene1_4.png", "MapBg/scene1_5.png", "MapBg/scene2_1.png", "MapBg/scene2_2.png",
    "MapBg/scene2_3.png", "MapBg/scene2_4.png", "MapBg/scene2_5.png", "MapBg/scene2_6.png", "MapBg/scene2_7.png",
    "MapBg/scene2_8.png", "MapBg/scene3_1.png", "MapBg/scene3_2.png", "MapBg/scene3_3.png", "MapBg/scene3_4.png",
    "MapBg/scene3_5.png", "MapBg/scene3_6.png", "MapBg/scene4_1.png", "MapBg/scene4_2.png", "MapBg/scene4_3.png",
    "MapBg/scene4_4.png", "MapBg/scene4_5.png", "MapBg/scene4_6.png", "MapBg/scene4_7.png", "MapBg/scene5_1.png",
    "MapBg/scene5_2.png", "MapBg/scene5_3.png", "MapBg/scene5_4.png", "MapBg/scene5_5.png", "MapBg/scene6_1.png",
    "MapBg/scene6_2.png", "MapBg/scene6_3.png", "MapBg/scene6_4.png", "MapBg/scene6_5.png", "MapBg/scene7_1.png",
    "MapBg/scene7_2.png", "MapBg/scene7_3.png", "MapBg/scene7_4.png", "MapBg/scene7_5.png", "MapBg/scene7_6.png",
    "MapBg/scene8_1.png", "MapBg/scene8_2.png", "MapBg/scene8_3.png", "MapBg/scene8_4.png", "MapBg/scene8_5.png",
    "MapBg/scene8_6.png", "MapBg/pass_desc.png", "MapBg/scene2.jpg", "MapBg/scene3.jpg", "MapBg/scene4.jpg",
    "MapBg/scene5.jpg", "MapBg/scene6.jpg", "MapBg/scene7.jpg", "MapBg/scene8.jpg", "MapBg/scene9.jpg",
    "MapBg/scene9_1.png", "MapBg/scene9_2.png", "MapBg/scene9_3.png", "MapBg/scene9_4.png", "MapBg/scene9_5.png",
    "MapBg/scene9_6.png",

    "PlayerInfo/icon_1.png", "PlayerInfo/icon_2.png", "PlayerInfo/icon_3.png", "PlayerInfo/icon_4.png",
    "PlayerInfo/icon_5.png", "PlayerInfo/icon_6.png", "PlayerInfo/icon_7.png", "PlayerInfo/title_level.png",
    "PlayerInfo/title_level_BW.png", "PlayerInfo/title_weapon.png", "PlayerInfo/title_weapon_BW.png",
    "PlayerInfo/title_fight.png", "PlayerInfo/title_fight_BW.png", "PlayerInfo/title_mission.png",
    "PlayerInfo/title_mission_BW.png", "PlayerInfo/title_money.png", "PlayerInfo/title_money_BW.png",
    "PlayerInfo/title_skill.png", "PlayerInfo/title_skill_BW.png", "PlayerInfo/title_business.png",
    "PlayerInfo/title_business_BW.png", "PlayerInfo/title_hit.png", "PlayerInfo/title_hit_BW.png",
    "PlayerInfo/title_weapon2.png", "PlayerInfo/title_weapon2_BW.png", "PlayerInfo/point_bg.png",
    "PlayerInfo/descBtn0.png", "PlayerInfo/descBtn1.png", "PlayerInfo/blood_desc.png", "PlayerInfo/energy_desc.png",
    "PlayerInfo/gas_desc.png", "PlayerInfo/fight_desc.png", "PlayerInfo/wallet_desc.png", "PlayerInfo/playerInfoBg.png",
    "PlayerInfo/playerInfoBg2.png",

    "Popup/set_title.png", "Popup/package_pop.png",

    "Business/total_revenue.png", "Business/business_bg.png", "Business/business_box.png", "Business/bu001.png",
    "Business/bu002.png", "Business/bu003.png", "Business/bu004.png", "Business/bu005.png", "Business/bu006.png",
    "Business/bu007.png", "Business/bu008.png", "Business/bu009.png", "Business/bu010.png", "Business/bu011.png",
    "Business/bu012.png", "Business/bu013.png", "Business/bu014.png", "Business/bu501.png", "Business/bu502.png",
    "Business/bu503.png", "Business/bu504.png", "Business/bu505.png", "Business/bu506.png", "Business/bu507.png",
    "Business/bu508.png", "Business/bu509.png", "Business/bu510.png", "Business/bu511.png", "Business/bu512.png",
    "Business/bu513.png", "Business/bu514.png", "Business/word_bg.png", "Business/button_collect.png",
    "Business/button_collect_bw.png", "Business/shengyi_normal.png", "Business/shengyi_selected.png",
    "Business/zheng_normal.png", "Business/zheng_highlight.png",

    "Skill/skill_bg0.png", "Skill/fa01.png", "Skill/fa02.png", "Skill/fa03.png", "Skill/fa04.png", "Skill/fa05.png",
    "Skill/fa06.png", "Skill/skill_bg.png", "Skill/skill_box.png", "Skill/skill_button.png",
    "Skill/skill_button_BW.png", "Skill/dunwu.png", "Skill/dunwu2.png", "Skill/dunwu3.png", "Skill/skill_bg1.png",
    "Skill/skill_wbg.png",

    "AddSchool/random.png", "AddSchool/faction_bg.png", "AddSchool/icon_fa01.png", "AddSchool/icon_fa02.png",
    "AddSchool/icon_fa03.png", "AddSchool/icon_fa04.png", "AddSchool/icon_fa05.png", "AddSchool/icon_fa06.png",
    "AddSchool/head_icon_gb0.png", "AddSchool/head_icon_wd0.png", "AddSchool/head_icon_sl0.png",
    "AddSchool/head_icon_em0.png", "AddSchool/head_icon_qz0.png", "AddSchool/head_icon_hs0.png",

    "Weapon/weapon_gray.png", "Weapon/weapon_blue.png", "Weapon/weapon_green.png", "Weapon/weapon_yellow.png",
    "Weapon/weapon_red.png", "Weapon/weapon_gold.png", "Weapon/weapon_purple.png", "Weapon/weapon_color.png",
    "Weapon/weaponbox_bg.png", "Weapon/weapon_box_2.png", "Weapon/weapon_box_3.png", "Weapon/weapon_box_4.png",
    "Weapon/weapon_box_5.png", "Weapon/weapon_box_6.png", "Weapon/weapon_box_7.png", "Weapon/weapon_box_8.png",
    "Weapon/shop_rp_bg.png", "Weapon/shop_bg.png", "Weapon/shop_bg_BW.png", "Weapon/btn_normal.png",
    "Weapon/btn_highlight.png", "Weapon/goumai_01.png", "Weapon/goumai_02.png", "Weapon/maichu_01.png",
    "Weapon/maichu_02.png", "Weapon/dangqianjifen.png", "Weapon/recharge.png", "Weapon/cailiao_bg.png",
    "Weapon/duanzao.png", "Weapon/duanzao_bg.png", "Weapon/jiantou.png", "Weapon/zhuangbei_bg.png",
    "Weapon/zhuangbei_bg_lock.png", "Weapon/chuizi_bg.png", "Weapon/duanzao_finish.png",

    "Common/shop_bg_1.png", "Common/shop_bg_2.png", "Common/shop_bg_3.png",

    "Mission/bg1.png", "Mission/bg2.png", "Mission/divider.png", "Mission/progress .png", "Mission/progress_bg.png",
    "Mission/rob_normal.png", "Mission/rob_select.png", "Mission/boss_1.png", "Mission/boss_2.png",
    "Mission/boss_3.png", "Mission/boss_4.png", "Mission/mission_bg.png", "Mission/mission_wbg.png",
    "Mission/mission_abg.png", "Mission/mission_prog_e.png", "Mission/mission_prog_f.png", "Mission/button_cleans2.png",
    "Mission/button_cleans2_BW.png", "Mission/button_cleans.png", "Mission/button_cleans_BW.png",
    "Mission/button_cleansgain.png", "Mission/button_cleansgain_BW.png", "Mission/button_jia.png",
    "Mission/button_jia_BW.png", "Mission/button_jian.png", "Mission/button_jian_BW.png", "Mission/cleans_bg2.png",
    "Mission/cleans_bg.png", "Mission/cleans_max.png", "Mission/cleans_max_BW.png", "Mission/cleans_tile.png",

    "Common/line.png", "Common/bg.png", "Common/bottom_bg.png", "Common/button.png", "Common/button_h.png",
    "Common/button_BW.png", "Common/popup_bg_b.png", "Common/popup_bg_s.png", "Common/close.png", "Common/close_h.png",
    "Common/button_normal.png", "Common/button_highlight.png", "Common/player_state.png", "Common/page.png",
    "Common/page_h.png", "Common/button_start.png", "Common/button_start_BW.png", "Common/button_start2.png",
    "Common/button_start_BW2.png", "Common/button_fightback.png", "Common/button_fightback_BW.png",
    "Common/button_friend.png", "Common/button_friend_BW.png", "Common/enter_btn.png", "Common/gameset_btn_on.png",
    "Common/gameset_btn_off.png", "Common/num_bg.png", "Common/gm_head.png", "Common/gm_bg.png", "Common/jineng_1.png",
    "Common/jineng_2.png", "Common/jineng_3.png", "Common/jineng_4.png", "Common/jineng_5.png", "Common/jineng_6.png",
    "Common/jineng_7.png", "Common/jineng_8.png", "Common/jineng_9.png", "Common/jineng_10.png", "Common/jineng_11.png",
    "Common/jineng_12.png", "Common/jineng_13.png", "Common/jineng_14.png", "Common/jineng_15.png",
    "Common/jineng_16.png", "Common/jineng_17.png", "Common/jineng_18.png", "Common/jineng_19.png",
    "Common/jineng_20.png", "Common/god_bg_b.png", "Common/god_bg_s.png", "Common/god_button1_normal.png",
    "Common/god_button1_press.png", "Common/god_button2_normal.png", "Common/god_button2_press.png",
    "Common/god_button3_normal.png", "Common/god_button3_press.png", "Common/vip_danyao_bg.png",
    "Common/dunwu_highlight.png", "Common/dunwu_normal.png", "Common/fasong_highlight.png", "Common/fasong_normal.png",
    "Common/goumai_highlight.png", "Common/goumai_normal.png", "Common/goumai_BW.png", "Common/diuqi_selected.png",
    "Common/diuqi_normal.png", "Common/liangong_highlight.png", "Common/liangong_normal.png",
    "Common/maichu_highlight.png", "Common/maichu_normal.png", "Common/piliangshiyong_highlight.png",
    "Common/piliangshiyong_normal.png", "Common/shiyong_highlight.png", "Common/shiyong_normal.png",
    "Common/tiaozhan_highlight.png", "Common/tiaozhan_normal.png", "Common/qianwang_highlight.png",
    "Common/qianwang_normal.png", "Common/state_line.png", "Common/yunshuige_bg.png", "Common/btn_ck_1.png",
    "Common/btn_ck_2.png", "Common/btn_dljl_1.png", "Common/btn_dljl_2.png", "Common/btn_jwxy_1.png",
    "Common/btn_jwxy_2.png", "Common/btn_sl_1.png", "Common/btn_sl_2.png", "Common/btn_swch_1.png",
    "Common/btn_swch_2.png", "Common/btn_tjcr_1.png", "Common/btn_tjcr_2.png", "Common/btn_tq_1.png",
    "Common/btn_tq_2.png", "Common/btn_ts_1.png", "Common/btn_ts_2.png", "Common/player_info.png",
    "Common/record_bg.png", "Common/rewards_highlight.png", "Common/rewards_normal.png", "Common/add_highlight.png",
    "Common/add_normal.png", "Common/yqzd_selected.png", "Common/yqzd_normal.png", "Common/yqbh_selected.png",
    "Common/yqbh_normal.png", "Common/lock.png", "Common/paihangbang_bg.png", "Common/change1.png",
    "Common/change2.png", "Common/change3.png", "Common/mysterious_things.png", "Common/refresh_normal.png",
    "Common/refresh_selected.png", "Common/bangzhanjifen_normal.png", "Common/bangzhanjifen_select.png",
    "Common/bppaiming_normal.png", "Common/bppaiming_select.png", "Common/guanli_normal.png",
    "Common/guanli_select.png", "Common/jiaru_normal.png", "Common/jiaru_select.png", "Common/kaishi_normal.png",
    "Common/kaishi_select.png", "Common/lingqu_normal.png", "Common/lingqu_select.png", "Common/shenqing_normal.png",
    "Common/shenqing_select.png", "Common/tuichugonghui_normal.png", "Common/tuichugonghui_select.png",
    "Common/chuangjian.png", "Common/chuangjian_select.png", "Common/dakaibeibao_normal.png",
    "Common/dakaibeibao_select.png", "Common/quanbulingqu_normal.png", "Common/quanbulingqu_select.png",
    "Common/shangdiangoumai_normal.png", "Common/shangdiangoumai_select.png", "Common/heng_duan.png",
    "Common/shu_duan.png", "Common/send_content.png", "Common/toptitle_normal.png", "Common/toptitle_select.png",
    "Common/chakanpaihang_normal.png", "Common/chakanpaihang_select.png", "Common/chongzhi_normal.png",
    "Common/chongzhi_select.png", "Common/chuangguan_bg.png", "Common/touxiang_bg.png", "Common/jineng_bg.png",
    "Common/arrow_left.png", "Common/arrow_right.png", "Common/duanzao_normal.png", "Common/duanzao_select.png",
    "Common/guanbi_normal.png", "Common/guanbi_select.png", "Common/xitong_bg.png", "Common/dc_bg.png",
    "Common/btn_scxy_1.png", "Common/btn_scxy_2.png", "Common/btn_xy_1.png", "Common/btn_xy_2.png",
    "Common/jiadian_bg.png", "Common/jiadian_list.png",

    "Duchang/bsBaozi1.png", "Duchang/bsBaozi2.png", "Duchang/bsBaozi3.png", "Duchang/bsBaozi4.png",
    "Duchang/bsBaozi5.png", "Duchang/bsBaozi6.png", "Duchang/bsBetCoin1.png", "Duchang/bsBetCoin2.png",
    "Duchang/bsBetCoin3.png", "Duchang/bsBetCoin4.png", "Duchang/bsBetCoin5.png", "Duchang/bsBetCoin6.png",
    "Duchang/bsDice1.png", "Duchang/bsDice2.png", "Duchang/bsDice3.png", "Duchang/bsDice4.png", "Duchang/bsDice5.png",
    "Duchang/bsDice6.png", "Duchang/bsDice7.png", "Duchang/bsDice8.png", "Duchang/bsDice9.png", "Duchang/bsDice10.png",
    "Duchang/bsDice11.png", "Duchang/bsDice12.png", "Duchang/bsBetOK.png", "Duchang/bsCover.png",
    "Duchang/bsMoneyBag.png", "Duchang/bsOpen.png", "Duchang/bsPan.png", "Duchang/bsBg.png", "Duchang/fistbg.png",
    "Duchang/fist1.png", "Duchang/fist1_bw.png", "Duchang/fist2.png", "Duchang/fist2_bw.png", "Duchang/fist3.png",
    "Duchang/fist3_bw.png", "Duchang/betbut.png", "Duchang/betbut_bw.png", "Duchang/regretbut.png",
    "Duchang/regretbut_bw.png", "Duchang/menu1.png", "Duchang/menu2.png", "Duchang/menu3.png", "Duchang/menu4.png",
    "Duchang/menu5.png", "Duchang/menu6.png", "Duchang/menu7.png",

    "Bathcell/bathcell_bg.png",

    "Merge/merge_bg.png", "Merge/merge_norm.png", "Merge/merge_selc.png", "Merge/merge_no.png", "Merge/merge_bs1.png",
    "Merge/merge_bs2.png", "Merge/merge_bs3.png", "Merge/merge_plus.png", "Merge/merge_sframe.png",
    "Merge/merge_wframe.png", "Merge/weunknown.png",

    "Friend/button_fight.png", "Friend/button_fight_BW.png", "Friend/button_shou.png", "Friend/button_shou_BW.png",
    "Friend/add_edit.png", "Friend/add_btn.png", "Friend/talk_btn.png", "Friend/giveweapon.png", "Friend/dailian.png",
    "Friend/dailianrecord.png", "Friend/tongji_btn.png", "Friend/f_edit.png", "Friend/f_delete.png",
    "Friend/buddy_bar.png", "Friend/buddy_accept.png", "Friend/buddy_refuse.png", "Friend/f_add_btn.png",
    "Friend/f_del_btn.png", "Friend/button_add.png", "Friend/buddy_bg.png", "Friend/friend_bg.png",
    "Friend/friend_list_bg.png", "Friend/friend_bg2.png", "Friend/friend_sl_bg.png", "Friend/friend_sl_top.png",
    "Friend/friend_sl_box.png", "Friend/bj1.png", "Friend/bj2.png", "Friend/fight_bg.png", "Friend/tx1.png",
    "Friend/tx2.png", "Friend/tx3.png", "Friend/tx4.png", "Friend/tx5.png", "Friend/tx6.png", "Friend/tx7.png",
    "Friend/tx8.png", "Friend/tx9.png", "Friend/tx10.png", "Friend/tx11.png", "Friend/tx12.png", "Friend/vs.png",
    "Friend/xg1.png", "Friend/xg2.png",

    "arena/scene_fight.png", "arena/scene_fight_btn.png", "arena/scene_fight_ljmz.png", "arena/prog_green.png",
    "arena/prog_red.png", "arena/scene_vs.png", "arena/group_fight.png", "arena/bh8_bg.png",
    "arena/bangzhan_normal.png", "arena/bangzhan_select.png", "arena/btn_normal.png", "arena/btn_select.png",
    "arena/chuangjian_normal.png", "arena/chuangjian_select.png", "arena/banghui_bg.png", "arena/bangpai_bg.png",
    "arena/black_bg.png", "arena/chengyuan_bg.png", "arena/head_bg.png", "arena/jindutiao.png", "arena/kuang1.png",
    "arena/kuang2.png", "arena/ling_bg.png", "arena/ling_bg1.png", "arena/ling_bg2.png", "arena/ling_bg3.png",
    "arena/player_bg.png", "arena/wupin_bg.png", "arena/xinxi_bg.png", "arena/wulin_boss_bg.png",
    "arena/wulin_title_bg.png", "arena/wulin_lj.png", "arena/wulin_lj_press.png",

    "Hit/hit_bg.png", "Hit/hitlist_bg.png", "Hit/hit_text.png", "Hit/hit_button.png", "Hit/hit_logo_box.png",
    "Hit/hit_slider_button.png", "Hit/hit_slider_e.png", "Hit/hit_slider_f.png", "Hit/hit_killed.png",
    "Hit/line_bg.png",

    "Union/title0.png", "Union/title1.png", "Union/title2.png", "Union/title3.png", "Union/title4.png",
    "Union/actdegree.png", "Union/kuang.png", "Union/create_normal.png", "Union/create_select.png", "Union/edit_bg.png",
    "Union/benjiepaiwei_normal.png", "Union/benjiepaiwei_select.png", "Union/geren_bg.png",
    "Union/gerenpaiwei_normal.png", "Union/gerenpaiwei_select.png", "Union/guanjun_icon.png", "Union/hebing1.png",
    "Union/hebing2.png", "Union/lijieguanjun_normal.png", "Union/lijieguanjun_select.png", "Union/name_bg.png",
    "Union/pai_jin.png", "Union/pai_tie.png", "Union/pai_tong.png", "Union/pai_yin.png", "Union/xiaokuang.png",
    "Union/yuxuan_bg.png", "Union/zhandou_normal.png", "Union/zhandou_select.png",

    "Roulette/bxxl_nv.png", "Roulette/roulette.png", "Roulette/roulette_pointer.png", "Roulette/roulette_start.png",
    "Roulette/roulette_stop.png", "Roulette/roulette_count.png", "Roulette/roulette_title.png",
    "Roulette/roulette_btn.png", "Roulette/roulette_btn2.png",

    "Guide/guide_1.png", "Guide/guide_2.png", "Guide/guide_3.png", "Guide/guide_4.png", "Guide/guide_5.png",
    "Guide/guide_6.png", "Guide/guide_7.png", "Guide/guide_8.png", "Guide/guide_9.png", "Guide/guide_10.png",
    "Guide/guide_11.png", "Guide/guide_12.png", "Guide/guide_13.png", "Guide/guide_14.png", "Guide/guide_15.png",
    "Guide/guide_16.png", "Guide/guide_17.png", "Guide/guide_18.png", "Guide/guide_19.png", "Guide/uplvl.png",
    "Guide/guide_addpoint.png",

    "SpouseJoust/marryframe.png", "SpouseJoust/marrybeauty.png", "SpouseJoust/marrybeauty_BW.png",
    "SpouseJoust/marryhero.png", "SpouseJoust/marryhero_BW.png", "SpouseJoust/marrycell.png",
    "SpouseJoust/marrybtn.png", "SpouseJoust/marryempty.png", "SpouseJoust/marryfight.png", "SpouseJoust/marrystop.png",
    "SpouseJoust/marry.png", "SpouseJoust/marryweapon.png", "SpouseJoust/marrylist.png", "SpouseJoust/name_bg.png",

    "BossFight/zhankuang.png", "BossFight/zhankuang_bg.png", "BossFight/bg.png", "BossFight/team1.png",
    "BossFight/team2.png", "BossFight/team3.png",

    "GMMessage/gm_title.png", "GMMessage/gm_tiaozhan.png", "GMMessage/gm_tongji.png", "GMMessage/gm_fuben.png",
    "GMMessage/gm_wuqi.png", "GMMessage/gm_wulin.png", "GMMessage/gm_bangzhan.png", "GMMessage/gm_baijin.png",
    "GMMessage/gm_dibang.png", "GMMessage/gm_zhaoqin.png", "GMMessage/gm_hecheng.png", "GMMessage/gm_system.png",

    "LittleHelper/LittleHelperbg.png", "LittleHelper/LittleHelperbg1.png", "LittleHelper/LittleHelperbg2.png",
    "LittleHelper/LittleHelperbg3.png", "LittleHelper/LittleHelperbg4.png", "LittleHelper/LittleHelperbg5.png",
    "LittleHelper/LittleHelperbg6.png", "LittleHelper/LittleHelperbg7.png", "LittleHelper/LittleHelperBtn1.png",
    "LittleHelper/LittleHelperBtn2.png", "LittleHelper/LittleHelperBtn3.png", "LittleHelper/LittleHelperBtn4.png",
    "LittleHelper/LittleHelperBtn5.png", "LittleHelper/LittleHelperDown.png", "LittleHelper/LittleHelperUp.png",
    "LittleHelper/LittleHelperTileBtn.png", "LittleHelper/LittleHelperTileBtnSle.png", "LittleHelper/renwu_bg.png",
    "LittleHelper/renwu_wp.png",

    "cangjinge/cangjinge_box.png", "cangjinge/cangjinge_line.png",

    "puppet/puppet_bg.png", "puppet/puppet_btn_lg1.png", "puppet/puppet_btn_lg2.png", "puppet/puppet_icon_wjs.png",
    "puppet/puppet_item_bg.png",

    "Package/jifen_normal.png", "Package/jifen_select.png", "Package/wupin_normal.png", "Package/wupin_select.png",
    "Package/duihuanm_normal.png", "Package/duihuanma_select.png", "Package/duihuan_input.png",
    "Package/duihuan_bg.png", "Package/jifen_bg.png", "Package/jifen_bg2.png", "Package/icon_bg.png",

    "Recharge/c2.png", "Recharge/c2a.png", "Recharge/c4.png", "Recharge/c4a.png", "Recharge/c5.png", "Recharge/c5a.png",
    "Recharge/c8.png", "Recharge/c8a.png", "Recharge/c10.png", "Recharge/c10a.png", "Recharge/c12.png",
    "Recharge/c12a.png", "Recharge/c14.png", "Recharge/c14a.png", "Recharge/c16.png", "Recharge/c16a.png",
    "Recharge/c18.png", "Recharge/c18a.png", "Recharge/c20.png", "Recharge/c20a.png", "Recharge/c22.png",
    "Recharge/c22a.png", "Recharge/c24.png", "Recharge/c24a.png", "Recharge/c26.png", "Recharge/c26a.png",
    "Recharge/c28.png", "Recharge/c28a.png", "Recharge/c30.png", "Recharge/c30a.png", "Recharge/btn1.png",
    "Recharge/btn1a.png", "Recharge/btn3.png", "Recharge/btn3a.png", "Recharge/bye.png", "Recharge/byea.png",
    "Recharge/bye3.png", "Recharge/bye3a.png", "Recharge/g.png", "Recharge/g2.png", "Recharge/rech_z.jpg",
    "Recharge/fouse.png", "Recharge/su.png", "Recharge/pay_top_bg.png", "Recharge/pay_top_two_bg.png",
    "Recharge/activity_download_line.png",
};
// clang-format on

// A path that the table lacks does not compile.
consteval size_t indexOf(std::string_view path) {
    // The search goes from the front and compares the text, not the pointers, because one side is
    // a string_view. The bounds check of at is what ends a search for a path that is not there: it
    // would throw, and a throw is not allowed in a constant expression, so the build stops. Plain
    // indexing would lose that clear rule. As the function is consteval, the walk over hundreds of
    // entries costs nothing at run time, but it also cannot be called with a path that is known
    // just at run time.
    size_t index = 0;
    while (Paths.at(index) != path) ++index;
    // Counted from zero: "Login/login_bg.png" gives 0 and "Login/wood_bar.png", the seventh entry,
    // gives 6. Were a path listed twice, the first place would be the answer.
    return index;
}

// One row of Ranges: a screen and the unbroken run of table entries that are its pictures. A row
// can't skip an entry in the middle or join two separate runs, so pictures that should go together
// have to stand together in the table. The row holds positions and no paths, which is why
// picturesOf can answer with a view and copy nothing.
struct ScreenPictures {
    ScreenId id;
    // Index of the first picture in the run. It need not be the first of its folder: the Business
    // row starts at business_bg.png and so leaves out total_revenue.png, which stands just before
    // it.
    size_t first;
    // Index of the last picture, itself part of the run, unlike the end of a standard range. It
    // must not be smaller than first: both are unsigned, so the difference taken in picturesOf
    // would wrap round to a huge count.
    size_t last;
};

// Rows name their two ends by path, so paths added elsewhere in the table shift the indices
// without harm at the next build. A path added between the two ends joins the run by itself, and
// one added just outside stays out. Title and Loading name the same seven pictures, so releasing
// them for one releases them for the other too. The Bathcell row has a single picture as both
// ends. A screen without a row has no pictures as far as picturesOf is concerned.
constexpr ScreenPictures Ranges[] = {
    {ScreenId::Title, indexOf("Login/login_bg.png"), indexOf("Login/wood_bar.png")},
    {ScreenId::Loading, indexOf("Login/login_bg.png"), indexOf("Login/wood_bar.png")},
    {ScreenId::AddSchool, indexOf("AddSchool/faction_bg.png"), indexOf("AddSchool/icon_fa06.png")},
    {ScreenId::Business, indexOf("Business/business_bg.png"), indexOf("Business/button_collect.png")},
    {ScreenId::MapMenu, indexOf("MapBg/map.jpg"), indexOf("MapBg/scene8_6.png")},
    {ScreenId::Mission, indexOf("Mission/mission_bg.png"), indexOf("Mission/mission_prog_f.png")},
    {ScreenId::Duchang, indexOf("Duchang/bsBaozi1.png"), indexOf("Duchang/bsBg.png")},
    {ScreenId::Bathcell, indexOf("Bathcell/bathcell_bg.png"), indexOf("Bathcell/bathcell_bg.png")},
    {ScreenId::Compose, indexOf("Merge/merge_bg.png"), indexOf("Merge/weunknown.png")},
    {ScreenId::Hit, indexOf("Hit/hit_bg.png"), indexOf("Hit/hit_killed.png")},
    {ScreenId::Skill, indexOf("Skill/fa01.png"), indexOf("Skill/skill_wbg.png")},
    {ScreenId::PlayerInfo, indexOf("PlayerInfo/icon_1.png"), indexOf("PlayerInfo/wallet_desc.png")},
};

// Shared by the lookups in which an unknown number should fall back to the first picture of a
// series. The series must stand in the table without gaps and in the order of its numbers,
// starting at first. The parameter last is the highest valid number, not a count and not a table
// index: a series of seven pictures passes 6. Nothing here compares first + last with the end of
// the table, so a caller has to give a last that its series really reaches.
const char* pick(size_t first, int32_t number, int32_t last) {
    // Both ends are tested before the addition, because first is unsigned and a negative number
    // added to it would wrap. With last 4, the numbers 0 to 4 are used as they are, while -1 and 5
    // both turn into 0 and give the first picture.
    return Paths[first + (number >= 0 && number <= last ? number : 0)];
}

}  // namespace

// A view of the whole table, in table order. The table is a constant with static storage, so the
// view and the pointers in it stay valid for as long as the program runs, and the receiver has
// nothing to free. An index into the view is the same number that indexOf yields, which picturesOf
// relies on. Such an index should not be saved beyond the running program, since an edit of the
// table can give it to another picture.
std::span<const char* const> pictureTable() {
    return Paths;
}

// Answers with the run of pictures that Ranges gives to the screen, as a part of the table itself.
// LayerManage::LayerremoveTexture walks this run and releases each path in it, so whatever lies
// between the two ends of a row is released with the screen. For Business that is 32 paths, from
// business_bg.png to button_collect.png; button_collect_bw.png comes right after them and is left
// alone.
std::span<const char* const> picturesOf(ScreenId id) {
    // The projection compares the id of a row and not the row as a whole. The search stops at the
    // first match, so a second row for the same screen would have no effect; a screen's run has to
    // be widened in its one row.
    const auto* range = std::ranges::find(Ranges, id, &ScreenPictures::id);
    // A screen without a row is an ordinary case and not an error. The empty view lets a caller
    // loop over the result without a test: for such a screen the loop simply has no turns and
    // nothing is released.
    if (range == std::end(Ranges)) return {};
    // subspan wants a start and a count, while the row stores two positions, hence the + 1 for the
    // last picture. Title has first 0 and last 6, which makes 6 - 0 + 1 = 7 paths; Bathcell has
    // the same index twice, which makes one. Without the + 1 the last picture of each run would be
    // left out, and Bathcell would get none.
    return pictureTable().subspan(range->first, range->last - range->first + 1);
}

// The series is skill_bg0.png followed by fa01.png to fa06.png, so 0 gives the plain background, 3
// gives fa03.png, and 7 or -1 falls back to the background. With a limit above 6 the number 7
// would reach skill_bg.png, which belongs to something else. The pictures for 1 to 6 also lie in
// the run of the Skill screen, so they are among those released with it, while the one for 0
// stands just before that run.
const char* schoolPicture(int32_t school) {
    return pick(indexOf("Skill/skill_bg0.png"), school, 6);
}

// Eight frames stand in a row, from weapon_gray.png for 0 to weapon_color.png for 7. Unlike the
// lookups that go through pick, a number outside the series goes to the nearer end: -1 gives the
// gray frame and 9 gives weapon_color.png, where pick would have answered 9 with the first
// picture. A quality above the known ones thus still gets the top frame and does not look like the
// lowest.
const char* qualityFrame(int32_t quality) {
    // The upper bound of 7 has to match the number of frames in the table. The entry after
    // weapon_color.png is weaponbox_bg.png, which a quality of 8 would reach without the clamp. A
    // further frame has to go in right behind weapon_color.png, and the bound has to rise with it.
    return Paths[indexOf("Weapon/weapon_gray.png") + std::clamp(quality, 0, 7)];
}

// Numbers count from zero but the file names from one, so 0 gives tx1.png, 4 gives tx5.png and 11
// gives tx12.png. The limit is 11 for twelve portraits; 12 and negative numbers fall back to
// tx1.png. The next entry in the table is vs.png, which a limit of 12 would hand out as a
// portrait.
const char* fightPortrait(int32_t portrait) {
    return pick(indexOf("Friend/tx1.png"), portrait, 11);
}

// The numbers 0 to 4 stand for the pictures blood, energy, gas, fight and wallet in the order of
// the table, so 2 gives gas_desc.png. A number outside that range gives blood_desc.png, so a wrong
// kind shows up as a wrong description and not as a missing picture. These five are the tail of
// the PlayerInfo row, which ends at wallet_desc.png: they are released together with the other
// pictures of that screen.
const char* pointDescription(int32_t kind) {
    return pick(indexOf("PlayerInfo/blood_desc.png"), kind, 4);
}

}  // namespace bxxl
