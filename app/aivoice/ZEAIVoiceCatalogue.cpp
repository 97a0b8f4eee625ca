/*
 * Holds the fixed table of voices and the tag words, and turns a voice into what the pages show:
 * portrait id, age and sex text, tag line. Other code reaches the tables through two
 * bounds-checked getters that return null outside the range. The describers accept a null voice or
 * one without a row and then give 0 or an empty string. A row's index is the voice's ordinal,
 * while its place on the list page is a separate number in the row, so the two must not be mixed
 * up.
 */
#include "ZEAIVoiceCatalogue.h"

#include <iterator>

#include "ZESettingStore.h"
#include "ZETextWidth.h"

namespace {

// The row index is the ordinal by which voices are looked up, so inserting or moving a row changes
// the ordinals of those after it. The display place is the number before the English name: row 0
// is shown at 23, while row 16 is shown at 0. The first mask holds the emotions: 0x1F offers codes
// 0 to 4, and 0x1E lacks code 0. Tags end with 255 and not 0, because 0 is itself a tag word.
constexpr SZE_AIVOICE_INFO kVoices[] = {
    {"vos-kt64", u"민준", 30, 1, 0x1F, 0x1F, {7, 11, 22, 255}, 23, u"Minjun"},
    {"vos-male28", u"서준", 10, 1, 0x1F, 0x1F, {38, 10, 28, 255}, 95, u"Seojun"},
    {"vos-male30", u"도윤", 20, 1, 0x1F, 0x1F, {37, 0, 39, 255}, 14, u"Doyun"},
    {"vos-female09", u"서연", 20, 0, 0x1F, 0x1F, {8, 26, 29, 255}, 7, u"Seoyeon"},
    {"vos-female11", u"서윤", 20, 0, 0x1F, 0x1F, {15, 16, 29, 255}, 10, u"Seoyun"},
    {"vos-female12", u"지우", 20, 0, 0x1F, 0x1F, {38, 5, 25, 255}, 16, u"Jiu"},
    {"vos-female14", u"서현", 20, 0, 0x1F, 0x1F, {16, 18, 31, 255}, 67, u"Seohyeon"},
    {"vos-female15", u"민서", 30, 0, 0x1F, 0x1F, {7, 26, 27, 255}, 38, u"Minseo"},
    {"vos-kt53", u"예준", 30, 1, 0x1F, 0x1F, {1, 12, 24, 255}, 34, u"Yejun"},
    {"vos-kt48", u"시우", 20, 1, 0x1F, 0x1F, {20, 22, 31, 255}, 108, u"Siwoo"},
    {"vos-kt35", u"하은", 20, 0, 0x1E, 0x1F, {37, 19, 26, 255}, 44, u"Haeun"},
    {"vos-kt36", u"하준", 30, 1, 0x1F, 0x1F, {20, 31, 17, 255}, 64, u"Hajun"},
    {"vos-kt50", u"하윤", 30, 0, 0x1F, 0x1F, {6, 16, 24, 255}, 24, u"Hayun"},
    {"vos-kt52", u"윤서", 20, 0, 0x1F, 0x1F, {17, 20, 25, 255}, 87, u"Yunseo"},
    {"vos-kt41", u"지유", 30, 0, 0x1F, 0x1F, {8, 20, 25, 255}, 15, u"Jiyu"},
    {"vos-kt42", u"지민", 20, 0, 0x1E, 0x1F, {6, 11, 17, 255}, 35, u"Jimin"},
    {"vos-male09", u"주원", 20, 1, 0x1F, 0x1F, {20, 22, 31, 255}, 0, u"Juwon"},
    {"vos-male10", u"지호", 20, 1, 0x1F, 0x1F, {11, 24, 26, 255}, 6, u"Jiho"},
    {"vos-male11", u"지후", 20, 1, 0x1F, 0x1F, {8, 13, 39, 255}, 53, u"Jihu"},
    {"vos-male12", u"준우", 20, 1, 0x1F, 0x1F, {7, 12, 26, 255}, 101, u"Junwoo"},
    {"vos-male13", u"준서", 20, 1, 0x1F, 0x1F, {22, 28, 31, 255}, 40, u"Junseo"},
    {"vos-male14", u"건우", 30, 1, 0x1F, 0x1F, {10, 26, 32, 255}, 99, u"Geonwoo"},
    {"vos-male15", u"도현", 30, 1, 0x1F, 0x1F, {11, 20, 31, 255}, 11, u"Dohyeon"},
    {"vos-male16", u"현우", 30, 1, 0x1F, 0x1F, {8, 13, 28, 255}, 48, u"Hyeonwoo"},
    {"vos-male17", u"지훈", 30, 1, 0x1F, 0x1F, {1, 10, 32, 255}, 109, u"Jihun"},
    {"vos-female01", u"채원", -10, 0, 0x1F, 0x1F, {3, 7, 29, 255}, 74, u"Chaewon"},
    {"vos-male18", u"우진", 30, 1, 0x1F, 0x1F, {10, 25, 30, 255}, 41, u"Woojin"},
    {"vos-male19", u"선우", 50, 1, 0x1F, 0x1F, {2, 6, 25, 255}, 12, u"Seonwoo"},
    {"vos-male20", u"서진", 40, 1, 0x1F, 0x1F, {37, 20, 31, 255}, 92, u"Seojin"},
    {"vos-male21", u"민재", 60, 1, 0x1F, 0x1F, {38, 34, 27, 255}, 37, u"Minjae"},
    {"vos-male23", u"현준", 10, 1, 0x1F, 0x1F, {6, 18, 24, 255}, 69, u"Hyeonjun"},
    {"vos-female02", u"수아", 10, 0, 0x1F, 0x1F, {7, 15, 31, 255}, 18, u"Sua"},
    {"vos-kt31", u"지아", 30, 0, 0x1F, 0x1F, {11, 16, 24, 255}, 46, u"Jia"},
    {"vos-kt44", u"연우", 30, 1, 0x1F, 0x1F, {10, 11, 23, 255}, 26, u"Yeonwoo"},
    {"vos-kt45", u"다은", 20, 0, 0x1F, 0x1F, {5, 12, 26, 255}, 70, u"Daeun"},
    {"vos-kt49", u"유준", 40, 1, 0x1F, 0x1F, {11, 16, 38, 255}, 66, u"Yujun"},
    {"vos-kt40", u"정우", 30, 1, 0x1F, 0x1F, {12, 27, 29, 255}, 84, u"Jeongwoo"},
    {"vos-kt32", u"승우", 40, 1, 0x17, 0x1F, {30, 35, 25, 255}, 63, u"Seungwoo"},
    {"vos-kt37", u"승현", 20, 1, 0x1F, 0x1F, {38, 7, 12, 255}, 30, u"Seunghyeon"},
    {"vos-kt39", u"은서", 20, 0, 0x1F, 0x1F, {11, 24, 26, 255}, 32, u"Eunseo"},
    {"vos-kt43", u"예은", 20, 0, 0x1F, 0x1F, {3, 19, 31, 255}, 96, u"Yeeun"},
    {"vos-kt46", u"수빈", 10, 0, 0x1F, 0x1F, {0, 15, 20, 255}, 56, u"Subin"},
    {"vos-female03", u"지윤", 20, 0, 0x1F, 0x1F, {7, 12, 21, 255}, 25, u"Jiyun"},
    {"vos-female04", u"소율", 30, 0, 0x1F, 0x1F, {1, 6, 18, 255}, 77, u"Soyul"},
    {"vos-male24", u"시윤", 40, 1, 0x1F, 0x1F, {13, 39, 25, 255}, 83, u"Siyun"},
    {"vos-male25", u"준혁", 20, 1, 0x1F, 0x1F, {23, 25, 31, 255}, 52, u"Junhyeok"},
    {"vos-male26", u"은우", 50, 1, 0x0F, 0x1F, {2, 6, 26, 255}, 81, u"Eunwoo"},
    {"vos-male27", u"지환", -10, 1, 0x1F, 0x1F, {0, 22, 39, 255}, 17, u"Jihwan"},
    {"vos-female16", u"예린", 30, 0, 0x1F, 0x1F, {38, 10, 24, 255}, 91, u"Yerin"},
    {"vos-female17", u"지안", 50, 0, 0x1F, 0x1F, {34, 21, 29, 255}, 90, u"Jian"},
    {"vos-female18", u"예원", 30, 0, 0x1F, 0x1F, {8, 35, 18, 255}, 3, u"Yewon"},
    {"vos-female19", u"하린", 30, 0, 0x1F, 0x1F, {37, 5, 26, 255}, 57, u"Harin"},
    {"vos-female20", u"시은", 40, 0, 0x1F, 0x1F, {5, 18, 22, 255}, 21, u"Sieun"},
    {"vos-female21", u"유진", 60, 0, 0x1F, 0x1F, {38, 12, 34, 255}, 33, u"Yujin"},
    {"vos-female22", u"채은", 10, 0, 0x1F, 0x1F, {33, 38, 32, 255}, 65, u"Chaeeun"},
    {"vos-female23", u"가은", 20, 0, 0x1F, 0x1F, {38, 12, 26, 255}, 27, u"Gaeun"},
    {"vos-female24", u"윤아", 20, 0, 0x1F, 0x1F, {2, 8, 10, 255}, 85, u"Yuna"},
    {"vos-female25", u"소윤", 20, 0, 0x1F, 0x1F, {3, 5, 16, 255}, 42, u"Soyun"},
    {"vos-male22", u"승민", 20, 1, 0x1F, 0x1F, {33, 1, 8, 255}, 79, u"Seungmin"},
    {"vos-kt17", u"지우", 30, 1, 0x1F, 0x1F, {8, 13, 14, 255}, 86, u"Jiwoo"},
    {"vos-female10", u"예서", 20, 0, 0x1F, 0x1F, {6, 11, 18, 255}, 93, u"Yeseo"},
    {"vos-kt16", u"유찬", 30, 1, 0x1F, 0x1F, {2, 4, 14, 255}, 50, u"Yuchan"},
    {"vos-kt13", u"윤우", 30, 1, 0x13, 0x1F, {22, 28, 31, 255}, 72, u"Yunwoo"},
    {"vos-kt14", u"다인", 20, 0, 0x07, 0x1F, {6, 9, 18, 255}, 104, u"Dain"},
    {"vos-kt15", u"민성", 20, 1, 0x1E, 0x1F, {4, 9, 26, 255}, 105, u"Minseong"},
    {"vos-kt18", u"준영", 20, 1, 0x1F, 0x1F, {4, 12, 22, 255}, 39, u"Junyeong"},
    {"vos-kt19", u"수연", 10, 0, 0x1F, 0x1F, {3, 19, 27, 255}, 103, u"Suyeon"},
    {"vos-kt20", u"시후", 20, 1, 0x1F, 0x1F, {33, 6, 20, 255}, 89, u"Sihu"},
    {"vos-male01", u"진우", -10, 1, 0x1F, 0x1F, {3, 7, 31, 255}, 31, u"Jinwoo"},
    {"vos-male03", u"지원", 20, 1, 0x1F, 0x1F, {36, 7, 12, 255}, 97, u"Jiwon"},
    {"vos-male04", u"수현", 20, 1, 0x1F, 0x1F, {7, 12, 17, 255}, 94, u"Suhyeon"},
    {"vos-male05", u"재윤", 30, 1, 0x1F, 0x1F, {11, 23, 24, 255}, 8, u"Jaeyun"},
    {"vos-male02", u"시현", 10, 1, 0x1F, 0x1F, {36, 11, 12, 255}, 60, u"Sihyeon"},
    {"vos-kt01", u"나은", -10, 0, 0x1E, 0x1F, {0, 3, 19, 255}, 54, u"Naeun"},
    {"vos-kt02", u"유나", -10, 0, 0x0B, 0x1F, {3, 7, 19, 255}, 47, u"Yuna B"},
    {"vos-kt03", u"동현", -10, 1, 0x1E, 0x1F, {3, 6, 22, 255}, 55, u"Donghyeon"},
    {"vos-kt04", u"서아", 10, 0, 0x1F, 0x1F, {15, 23, 29, 255}, 100, u"Seoa"},
    {"vos-kt05", u"태윤", 10, 1, 0x1F, 0x1F, {11, 26, 29, 255}, 78, u"Taeyun"},
    {"vos-kt07", u"아린", 20, 0, 0x03, 0x1F, {6, 9, 17, 255}, 28, u"Arin"},
    {"vos-kt08", u"민규", 20, 1, 0x15, 0x1F, {33, 6, 9, 255}, 43, u"Mingyu"},
    {"vos-male06", u"재원", 40, 1, 0x1F, 0x1F, {1, 10, 30, 255}, 45, u"Jaewon"},
    {"vos-male07", u"한결", -10, 1, 0x1F, 0x1F, {0, 3, 18, 255}, 62, u"Hangyeol"},
    {"vos-male08", u"민우", 10, 1, 0x1F, 0x1F, {1, 25, 32, 255}, 106, u"Minwoo"},
    {"vos-female05", u"지현", 30, 0, 0x1F, 0x1F, {11, 12, 16, 255}, 59, u"Jihyeon"},
    {"vos-female06", u"혜원", 40, 0, 0x1F, 0x1F, {7, 12, 34, 255}, 9, u"Hyewon"},
    {"vos-female07", u"민지", -10, 0, 0x1F, 0x1F, {3, 5, 12, 255}, 1, u"Minji"},
    {"vos-female08", u"은지", 10, 0, 0x1F, 0x1F, {33, 6, 18, 255}, 102, u"Eunji"},
    {"vos-kt34", u"재민", -10, 1, 0x1F, 0x1F, {3, 5, 0, 255}, 29, u"Jaemin"},
    {"vos-kt09", u"수민", 50, 0, 0x1F, 0x1F, {1, 2, 34, 255}, 49, u"Sumin"},
    {"vos-kt22", u"하영", 50, 0, 0x1F, 0x1F, {5, 26, 29, 255}, 22, u"Hayeong"},
    {"vos-kt26", u"미정", 20, 0, 0x1F, 0x1F, {8, 6, 25, 255}, 68, u"Mijeong"},
    {"vos-kt57", u"영희", 50, 0, 0x1F, 0x1F, {12, 5, 7, 255}, 98, u"Yeonghui"},
    {"vos-kt10", u"은찬", 50, 1, 0x1F, 0x1F, {8, 35, 30, 255}, 4, u"Eunchan"},
    {"vos-kt11", u"윤호", 50, 1, 0x1F, 0x1F, {4, 10, 32, 255}, 36, u"Yunho"},
    {"vos-kt12", u"Max", 40, 1, 0x1F, 0x1F, {14, 28, 30, 255}, 107, u"Max"},
    {"vos-kt21", u"순자", 10, 0, 0x1F, 0x1F, {5, 7, 15, 255}, 71, u"Sunja"},
    {"vos-kt23", u"정숙", 20, 0, 0x1F, 0x1F, {5, 6, 11, 255}, 51, u"Jeongsuk"},
    {"vos-kt24", u"Leo", 40, 1, 0x1F, 0x1F, {2, 8, 11, 255}, 58, u"Leo"},
    {"vos-kt25", u"보람", 20, 0, 0x1F, 0x1F, {4, 12, 17, 255}, 82, u"Boram"},
    {"vos-kt27", u"Sam", 20, 1, 0x1F, 0x1F, {33, 28, 30, 255}, 20, u"Sam"},
    {"vos-kt28", u"나래", 20, 0, 0x1F, 0x1F, {16, 24, 26, 255}, 76, u"Narae"},
    {"vos-kt30", u"초롱", 20, 0, 0x1F, 0x1F, {5, 7, 12, 255}, 73, u"Chorong"},
    {"vos-kt33", u"Tom", 30, 1, 0x1F, 0x1F, {11, 24, 29, 255}, 2, u"Tom"},
    {"vos-kt38", u"새봄", 20, 0, 0x1F, 0x1F, {36, 6, 16, 255}, 19, u"Saebom"},
    {"vos-female26", u"Anna", 30, 0, 0x1F, 0x1F, {38, 17, 21, 255}, 75, u"Anna"},
    {"vos-female27", u"Emma", 40, 0, 0x17, 0x1F, {1, 21, 26, 255}, 13, u"Emma"},
    {"vos-female28", u"Lily", 40, 0, 0x1F, 0x1F, {2, 6, 26, 255}, 61, u"Lily"},
    {"vos-female29", u"Mia", 20, 0, 0x1F, 0x1F, {11, 12, 25, 255}, 80, u"Mia"},
    {"vos-female30", u"Sara", 40, 0, 0x1F, 0x1F, {10, 34, 26, 255}, 88, u"Sara"},
    {"vos-kt47", u"Nora", 40, 0, 0x1F, 0x1F, {16, 21, 24, 255}, 5, u"Nora"},
};
// The array takes its size from its rows, so a row added or lost without changing the constant
// stops the build here. ZE_GetAIVoiceInfo relies on this, since it checks against the constant.
static_assert(std::size(kVoices) == ZE_AIVOICE_COUNT);

// Korean, English, Japanese.
constexpr const char16_t* kTagWords[][3] = {
    {u"개구장이", u"Naughty", u"いたずらっ子"},
    {u"고독한", u"Lonely", u"孤独な"},
    {u"권위적인", u"Authoritative", u"権威的な"},
    {u"귀여운", u"Cute", u"かわいい"},
    {u"느끼한", u"Cheesy", u"脂っこい"},
    {u"다정한", u"Friendly", u"優しい"},
    {u"당당한", u"Confident", u"堂々とした"},
    {u"따뜻한", u"Warm", u"暖かい"},
    {u"단호한", u"Determined", u"断固たる"},
    {u"래퍼", u"Rapper", u"ラッパー"},
    {u"무거운", u"Heavy", u"重い"},
    {u"믿음직한", u"Trustworthy", u"信頼できる"},
    {u"부드러운", u"Soft", u"柔らかい"},
    {u"비열한", u"Mean", u"卑劣な"},
    {u"빈정거리는", u"Sarcastic", u"皮肉る"},
    {u"상큼한", u"Fresh", u"さわやかな"},
    {u"세련된", u"Fancy", u"スタイリッシュな"},
    {u"매력적인", u"Attractive", u"魅力的"},
    {u"씩씩한", u"Spirited", u"たくましい"},
    {u"애교많은", u"Lovely", u"愛嬌たっぷり"},
    {u"열정적인", u"Enthusiastic", u"熱情的な"},
    {u"우아한", u"Elegant", u"優雅な"},
    {u"유쾌한", u"Pleasant", u"愉快な"},
    {u"정직한", u"Honest", u"正直な"},
    {u"지적인", u"Intellectual", u"知的な"},
    {u"진지한", u"Serious", u"真面目な"},
    {u"차분한", u"Calm", u"落ち着いた"},
    {u"친절한", u"Kind", u"親切な"},
    {u"코믹한", u"Comedic", u"面白い"},
    {u"편안한", u"Comfortable", u"楽な"},
    {u"허스키", u"Husky", u"ハスキー"},
    {u"활기찬", u"Lively", u"活気があふれる"},
    {u"힘없는", u"Powerless", u"力のない"},
    {u"거친", u"Rough", u"荒い"},
    {u"연로한", u"Elderly", u"老い"},
    {u"뻣뻣한", u"Stiff", u"強い"},
    {u"깔끔한", u"Neat", u"さっぱりした"},
    {u"가벼운", u"Light", u"軽い"},
    {u"느릿한", u"Slow", u"ゆっくり"},
    {u"재수없는", u"Cheap", u"悪い"},
};
// The same tie for the tag words: the lookup and the tag drop-down both count up to the constant.
static_assert(std::size(kTagWords) == ZE_AIVOICE_TAG_COUNT);

// The filter bar uses the same two ids for its sex entries.
constexpr int kTextMale = 10006;
constexpr int kTextFemale = 10007;
// The ids after this one must stay in age order, because the text id is computed from the age.
constexpr int kTextChild = 10035; // 10036-10041: 10 … 60

} // namespace

// The pointer leads into the constant table: it stays valid for the whole run and must not be
// freed. Ordinals -1 and 110 both give null.
const SZE_AIVOICE_INFO* ZE_GetAIVoiceInfo(int ordinal)
{
    return ordinal >= 0 && ordinal < ZE_AIVOICE_COUNT ? &kVoices[ordinal] : nullptr;
}

// The words are static strings that the caller does not own. Callers that build a string from the
// result must stay in range or test for null first.
const char16_t* ZE_GetAIVoiceTagWord(int index, int column)
{
    // Column 2 is the last language; a fourth language needs a wider table and a new limit here.
    if (index < 0 || index >= ZE_AIVOICE_TAG_COUNT || column < 0 || column > 2)
        return nullptr;
    return kTagWords[index][column];
}

// Portrait ids come in two runs of seven, 4401 to 4407 for male and 4408 to 4414 for the rest,
// both in the order of kAges. A male voice of age 30 matches index 3 and gets 4404; a female one
// of 60 matches index 6 and gets 4414.
int ZE_GetAIVoicePortraitId(const CZEKAVoice* voice)
{
    if (!voice || !voice->m_pInfo)
        return 0;
    // Looked up and not computed, because the ages have no 0 between -10 and 10: age / 10 + 1
    // would give 0 for the child but 2 for ten.
    static constexpr int kAges[] = {-10, 10, 20, 30, 40, 50, 60};
    // The bound 7 is the length of kAges and also the distance between the two id runs, so a new
    // age group means changing all three.
    for (int i = 0; i < 7; ++i)
        if (voice->m_pInfo->age == kAges[i])
            return (voice->m_pInfo->sex == 1 ? 4401 : 4408) + i;
    // An age outside the table has no portrait; the caller gets the same 0 as for a null voice.
    return 0;
}

// Joins two loaded texts around a slash. For age 30 and sex 1 it loads 10035 + 3 = 10038, adds the
// separator and then loads 10006.
CVXWString ZE_GetAIVoiceAgeSexText(const CZEKAVoice* voice)
{
    CVXWString text;
    if (!voice || !voice->m_pInfo)
        return text;
    const int age = voice->m_pInfo->age;
    // A negative age stands for the child group. An age that is neither negative nor a full ten
    // from 10 to 60 leaves this part empty, so the result then begins with the separator.
    if (age < 0)
        text = ZE_LoadString(kTextChild);
    else if (age >= 10 && age <= 60 && age % 10 == 0)
        text = ZE_LoadString(kTextChild + age / 10);
    text += u" / ";
    // Any sex value other than 1 is shown as female, the same split as in the portrait lookup.
    text += ZE_LoadString(voice->m_pInfo->sex == 1 ? kTextMale : kTextFemale);
    return text;
}

// Builds the tag line word by word in the asked language. The first row has tags 7, 11 and 22, so
// with language 2 it gives "#Warm #Trustworthy #Pleasant " with a blank left at the end, which a
// caller measuring or comparing the text has to expect.
CVXWString ZE_GetAIVoiceTagTextIn(const CZEKAVoice* voice, int language)
{
    CVXWString text;
    if (!voice || !voice->m_pInfo)
        return text;
    // Language codes are not column numbers: 1 becomes column 0, 3 becomes column 2, and any other
    // code falls back to the English column 1. The filter bar repeats this mapping, so both must
    // change together.
    const int column = language == 1 ? 0 : language == 3 ? 2 : 1;
    for (uint8_t tag : voice->m_pInfo->tags) {
        // 255 ends the list early, so a row may hold fewer than three tags; a row with four tags
        // would end with the array.
        if (tag == ZE_AIVOICE_TAG_END)
            break;
        // An index outside the word table gives null and is skipped without leaving a lone hash
        // sign in the line.
        if (const char16_t* word = ZE_GetAIVoiceTagWord(tag, column)) {
            text += u"#";
            text += word;
            text += u" ";
        }
    }
    return text;
}

// Asks for the language setting on each call, so a changed setting shows the next time the text is
// built; text a page has already stored stays as it was.
CVXWString ZE_GetAIVoiceTagText(const CZEKAVoice* voice)
{
    return ZE_GetAIVoiceTagTextIn(voice, ZE_GetLanguageSetting());
}
