/*
 * Holds the fixed tables of themes for categories, collections and events, each with its titles in
 * twelve languages and its places. Each function returns a view of a static table, which is built
 * on the first call and lives until the program ends, so callers may keep the span and pointers to
 * its themes. The rows fill Theme by position, so the order of its fields and the order of
 * Languages both decide what a value here means.
 */
#include "catalogue/Themes.h"

namespace pelmora::sample
{

// The order of the rows matters to whoever numbers them in turn: passed in this order to
// StoredDocuments::Categories, "All" gets priority 0, "Bonus" 1 and "Animals" 2.
std::span<const Theme> CategoryThemes()
{
    using enum Place;
    // A row gives the name, the titles, the places, the colour as 0xRRGGBB and a single icon.
    // Titles are matched to Languages by position alone, so in "Animals" the fifth, "Tiere", is
    // the German one. A title too many does not compile, but one too few does: the last language
    // is then left with an empty title. The first two rows list no places, and no place appears
    // under two of the others, so a place leads to one category at most.
    static const Theme themes[] = {
{"All", {"All", "Все", "Tout", "Tümü", "Alle", "Tutte", "すべて", "전체", "Todas", "Todas", "全部", "सभी"}, {}, 0x7269FF, {"🖼️"}},
{"Bonus", {"Bonus", "Бонус", "Bonus", "Bonus", "Bonus", "Bonus", "ボーナス", "보너스", "Bônus", "Extra", "奖励", "बोनस"}, {}, 0xFFC700, {"🎁"}},
{"Animals", {"Animals", "Животные", "Animaux", "Hayvanlar", "Tiere", "Animali", "どうぶつ", "동물", "Animais", "Animales", "动物", "जानवर"}, {Farm, Jungle, Savanna, Arctic, DinosaurValley}, 0xFF9A3D, {"🦊"}},
{"Food", {"Food", "Еда", "Cuisine", "Yemek", "Essen", "Cibo", "グルメ", "음식", "Comida", "Comida", "美食", "खाना"}, {Bakery, Kitchen, Market}, 0xFF6F91, {"🧁"}},
{"Sea", {"Sea", "Море", "Mer", "Deniz", "Meer", "Mare", "海", "바다", "Mar", "Mar", "海洋", "समुद्र"}, {Reef, Beach, Harbour}, 0x27B5DC, {"🐠"}},
{"Nature", {"Nature", "Природа", "Nature", "Doğa", "Natur", "Natura", "自然", "자연", "Natureza", "Naturaleza", "自然", "प्रकृति"}, {AutumnWood, BlossomGarden, Park}, 0x2FC07A, {"🌷"}},
{"Travel", {"Travel", "Поездки", "Voyages", "Seyahat", "Reisen", "Viaggi", "旅", "여행", "Viagens", "Viajes", "旅行", "यात्रा"}, {Railway, Campsite, Oasis}, 0x3F8FE8, {"🚂"}},
{"Fantasy", {"Fantasy", "Сказка", "Fantaisie", "Fantastik", "Fantasie", "Fantasia", "ファンタジー", "판타지", "Fantasia", "Fantasía", "奇幻", "कल्पना"}, {Castle, FairyGlade, Space}, 0x9B67F0, {"🦄"}},
{"Town", {"Town", "Город", "Ville", "Şehir", "Stadt", "Città", "まち", "도시", "Cidade", "Ciudad", "城镇", "शहर"}, {Street, Funfair, WinterVillage}, 0xF0625A, {"🎡"}},
{"Home", {"Home", "Дом", "Maison", "Ev", "Zuhause", "Casa", "おうち", "집", "Casa", "Hogar", "家居", "घर"}, {Playroom, LivingRoom}, 0x35B5A5, {"🧸"}},
};
// The span takes its length from the array, so a new row needs no count to be changed.
return themes;
}

// The names are made of letters only. RunOf in Survey.cpp takes the letters at the front of a
// picture's key as its run, so a digit in a name would cut it short for keys that begin with it.
// No name here is also an event's name, which keeps the two kinds of run apart.
std::span<const Theme> CollectionThemes()
{
    using enum Place;
    // The rows stop after the places, so the colour stays 0 and the list of glyphs stays empty.
    // The first place matters more than the others because it is the cover: "outing" has the
    // funfair there, followed by four more places. No place is used by two collections.
    static const Theme themes[] = {
{"seaside", {"By the Sea", "У моря", "Au bord de la mer", "Deniz Kenarında", "Am Meer", "In riva al mare", "海辺で", "바닷가에서", "À beira-mar", "Junto al mar", "在海边", "समुद्र किनारे"}, {Beach, Reef, Harbour}},
{"tales", {"Once Upon a Time", "Жили-были", "Il était une fois", "Bir Varmış Bir Yokmuş", "Es war einmal", "C'era una volta", "むかしむかし", "옛날 옛적에", "Era uma vez", "Érase una vez", "很久以前", "एक समय की बात"}, {Castle, FairyGlade, BlossomGarden}},
{"safari", {"Into the Wild", "Дикая природа", "En pleine nature", "Vahşi Doğada", "In der Wildnis", "Natura selvaggia", "野生の世界", "야생 속으로", "Vida selvagem", "Vida salvaje", "走进荒野", "जंगल की ओर"}, {Savanna, Jungle, Arctic}},
{"country", {"Country Life", "Жизнь в деревне", "La vie à la campagne", "Köy Hayatı", "Landleben", "Vita di campagna", "いなか暮らし", "시골 생활", "Vida no campo", "Vida en el campo", "田园生活", "गाँव का जीवन"}, {Farm, Railway, AutumnWood}},
{"cosy", {"Home Sweet Home", "Милый дом", "Douceur du foyer", "Evim Güzel Evim", "Trautes Heim", "Casa dolce casa", "楽しいわが家", "즐거운 나의 집", "Lar, doce lar", "Hogar, dulce hogar", "温馨的家", "प्यारा घर"}, {LivingRoom, Kitchen, Playroom}},
{"outing", {"A Day in Town", "День в городе", "Un jour en ville", "Şehirde Bir Gün", "Ein Tag in der Stadt", "Un giorno in città", "まちの一日", "도시의 하루", "Um dia na cidade", "Un día en la ciudad", "城里的一天", "शहर में एक दिन"}, {Funfair, Street, Bakery, Park, Market}},
{"faraway", {"Great Expeditions", "Великие экспедиции", "Grandes expéditions", "Büyük Keşifler", "Große Expeditionen", "Grandi spedizioni", "大冒険", "위대한 탐험", "Grandes expedições", "Grandes expediciones", "伟大的探险", "महान अभियान"}, {Oasis, Space, DinosaurValley, Campsite}},
};
return themes;
}

// A row's position is its month, so index 0 is January and "summer", at index 6, is July.
// Inserting or removing a row in the middle would shift each later event to another month.
std::span<const Theme> EventThemes()
{
    using enum Place;
    // Each event has one place, which no other event uses, and eight glyphs to hide. Glyphs may
    // recur between events, as the gloves do in "polar" and "winter", so a glyph alone does not
    // tell which event it belongs to. Some consist of more than one code point, which is why they
    // are kept as strings and not as characters.
    static const Theme themes[] = {
{"polar", {"Polar Expedition", "Полярная экспедиция", "Expédition polaire", "Kutup Seferi", "Polarexpedition", "Spedizione polare", "極地探検", "극지 탐험", "Expedição polar", "Expedición polar", "极地探险", "ध्रुवीय अभियान"}, {Arctic}, 0x4FA8E8, {"🐧", "🧤", "🛷", "🦭", "🧭", "⛸️", "🧣", "🐳"}},
{"sweets", {"Sweet Treats", "Сладкие угощения", "Douceurs sucrées", "Tatlı İkramlar", "Süße Leckereien", "Dolci delizie", "あまいおやつ", "달콤한 간식", "Doces delícias", "Dulces delicias", "甜蜜点心", "मीठी दावत"}, {Bakery}, 0xFF6F91, {"🧁", "🍩", "🍰", "🍭", "🍪", "🍫", "🥐", "🍮"}},
{"blossom", {"Blossom Festival", "Праздник цветения", "Fête des fleurs", "Çiçek Festivali", "Blütenfest", "Festa dei fiori", "花まつり", "꽃 축제", "Festa das flores", "Fiesta de las flores", "赏花节", "फूलों का उत्सव"}, {BlossomGarden}, 0xF28AB8, {"🌸", "🌷", "🦋", "🪷", "🐞", "🌼", "🪭", "🍡"}},
{"spring", {"Spring on the Farm", "Весна на ферме", "Printemps à la ferme", "Çiftlikte Bahar", "Frühling auf dem Hof", "Primavera in fattoria", "春の牧場", "농장의 봄", "Primavera na fazenda", "Primavera en la granja", "农场之春", "खेत में बसंत"}, {Farm}, 0x5DBB57, {"🐣", "🐇", "🐑", "🥕", "🧺", "🐓", "🌻", "🚜"}},
{"royal", {"Royal Treasures", "Королевские сокровища", "Trésors royaux", "Kraliyet Hazineleri", "Königliche Schätze", "Tesori reali", "王家の宝", "왕실의 보물", "Tesouros reais", "Tesoros reales", "皇家宝藏", "शाही ख़ज़ाने"}, {Castle}, 0x9B67F0, {"👑", "💎", "🗝️", "🛡️", "🔮", "💍", "📜", "🏆"}},
{"reef", {"Secrets of the Reef", "Тайны рифа", "Secrets du récif", "Resifin Sırları", "Geheimnisse des Riffs", "Segreti della barriera", "サンゴ礁のひみつ", "산호초의 비밀", "Segredos do recife", "Secretos del arrecife", "珊瑚礁的秘密", "मूँगे की चट्टान के राज़"}, {Reef}, 0x27B5DC, {"🐠", "🐙", "🐚", "🦀", "🐡", "🪸", "🐢", "🐬"}},
{"summer", {"Summer Holidays", "Летние каникулы", "Vacances d'été", "Yaz Tatili", "Sommerferien", "Vacanze estive", "夏休み", "여름 방학", "Férias de verão", "Vacaciones de verano", "暑假时光", "गर्मी की छुट्टियाँ"}, {Beach}, 0xFFB03D, {"🍉", "🕶️", "🍦", "🩴", "🛟", "👒", "🍍", "⛵"}},
{"stars", {"Among the Stars", "Среди звёзд", "Parmi les étoiles", "Yıldızlar Arasında", "Zwischen den Sternen", "Tra le stelle", "星のあいだで", "별들 사이에서", "Entre as estrelas", "Entre las estrellas", "群星之间", "तारों के बीच"}, {Space}, 0x5B5FD6, {"🚀", "🪐", "🛸", "🌙", "🔭", "☄️", "🛰️", "🌍"}},
{"fair", {"The Fair Is in Town", "Ярмарка приехала", "La fête foraine", "Panayır Zamanı", "Jahrmarkt", "Arriva il luna park", "移動ゆうえんち", "놀이공원이 왔어요", "O parque chegou", "Llega la feria", "嘉年华来了", "मेला आया"}, {Funfair}, 0xF0625A, {"🎈", "🍿", "🎠", "🎯", "🧸", "🎩", "🥁", "🎟️"}},
{"autumn", {"Autumn Walk", "Осенняя прогулка", "Balade d'automne", "Sonbahar Yürüyüşü", "Herbstspaziergang", "Passeggiata d'autunno", "秋のさんぽ", "가을 산책", "Passeio de outono", "Paseo de otoño", "秋日漫步", "पतझड़ की सैर"}, {AutumnWood}, 0xE8853A, {"🍁", "🍄", "🎃", "🦔", "🌰", "🐿️", "🍎", "🦉"}},
{"fireside", {"By the Fireside", "У камина", "Au coin du feu", "Şömine Başında", "Am Kamin", "Accanto al camino", "暖炉のそばで", "벽난로 옆에서", "Junto à lareira", "Junto a la chimenea", "壁炉旁", "अलाव के पास"}, {LivingRoom}, 0xC9774F, {"🫖", "🧶", "📚", "🕯️", "🐈", "🥧", "🎻", "🧦"}},
{"winter", {"Winter Wonders", "Зимние чудеса", "Merveilles d'hiver", "Kış Harikaları", "Winterzauber", "Meraviglie d'inverno", "冬のきせき", "겨울의 기적", "Encantos de inverno", "Maravillas de invierno", "冬日奇境", "सर्दियों के अजूबे"}, {WinterVillage}, 0x5B8FE8, {"🎁", "⛄", "🔔", "🎄", "🦌", "🧤", "🍪", "🌟"}},
};
// The table has to keep exactly twelve rows for a month's number less one to be a valid index.
return themes;
}

} // namespace pelmora::sample
