"""Texts of the universe catalogue (constellations, star systems, their stars and planets) for the string
tables, in the ten languages of catalogue_texts.LANGS. Names of catalogue designations (TRAPPIST-1, HD 10180,
TOI-700) are written the same everywhere; traditional names are translated. Descriptions are built from the
figures by the sentence patterns below, one pattern per language, so every object reads in every language.
"""
from catalogue_texts import LANGS


def row(*texts):
    assert len(texts) == len(LANGS), texts
    return dict(zip(LANGS, texts))


#                en              de                  es               fr                zh        ja                ru                     ko                 it                vi
CONSTELLATIONS = {
    "Aqr": row("Aquarius", "Wassermann", "Acuario", "Verseau", "宝瓶座", "みずがめ座", "Водолей", "물병자리", "Acquario", "Bảo Bình"),
    "Dra": row("Draco", "Drache", "Draco", "Dragon", "天龙座", "りゅう座", "Дракон", "용자리", "Dragone", "Thiên Long"),
    "Cen": row("Centaurus", "Zentaur", "Centauro", "Centaure", "半人马座", "ケンタウルス座", "Центавр", "켄타우루스자리", "Centauro", "Bán Nhân Mã"),
    "Cnc": row("Cancer", "Krebs", "Cáncer", "Cancer", "巨蟹座", "かに座", "Рак", "게자리", "Cancro", "Cự Giải"),
    "And": row("Andromeda", "Andromeda", "Andrómeda", "Andromède", "仙女座", "アンドロメダ座", "Андромеда", "안드로메다자리", "Andromeda", "Tiên Nữ"),
    "Peg": row("Pegasus", "Pegasus", "Pegaso", "Pégase", "飞马座", "ペガスス座", "Пегас", "페가수스자리", "Pegaso", "Phi Mã"),
    "Cyg": row("Cygnus", "Schwan", "Cisne", "Cygne", "天鹅座", "はくちょう座", "Лебедь", "백조자리", "Cigno", "Thiên Nga"),
    "Lib": row("Libra", "Waage", "Libra", "Balance", "天秤座", "てんびん座", "Весы", "천칭자리", "Bilancia", "Thiên Bình"),
    "Cet": row("Cetus", "Walfisch", "Ballena", "Baleine", "鲸鱼座", "くじら座", "Кит", "고래자리", "Balena", "Kình Ngư"),
    "Eri": row("Eridanus", "Eridanus", "Erídano", "Éridan", "波江座", "エリダヌス座", "Эридан", "에리다누스자리", "Eridano", "Ba Giang"),
    "Sco": row("Scorpius", "Skorpion", "Escorpio", "Scorpion", "天蝎座", "さそり座", "Скорпион", "전갈자리", "Scorpione", "Thiên Yết"),
    "Hyi": row("Hydrus", "Kleine Wasserschlange", "Hidra macho", "Hydre mâle", "水蛇座", "みずへび座", "Южная Гидра", "물뱀자리", "Idra Maschio", "Thủy Xà"),
    "Dor": row("Dorado", "Schwertfisch", "Dorado", "Dorade", "剑鱼座", "かじき座", "Золотая Рыба", "황새치자리", "Dorado", "Kiếm Ngư"),
    "Ori": row("Orion", "Orion", "Orión", "Orion", "猎户座", "オリオン座", "Орион", "오리온자리", "Orione", "Lạp Hộ"),
    "UMa": row("Ursa Major", "Großer Bär", "Osa Mayor", "Grande Ourse", "大熊座", "おおぐま座", "Большая Медведица", "큰곰자리", "Orsa Maggiore", "Đại Hùng"),
    "UMi": row("Ursa Minor", "Kleiner Bär", "Osa Menor", "Petite Ourse", "小熊座", "こぐま座", "Малая Медведица", "작은곰자리", "Orsa Minore", "Tiểu Hùng"),
    "Cas": row("Cassiopeia", "Kassiopeia", "Casiopea", "Cassiopée", "仙后座", "カシオペヤ座", "Кассиопея", "카시오페이아자리", "Cassiopea", "Thiên Hậu"),
    "Lyr": row("Lyra", "Leier", "Lira", "Lyre", "天琴座", "こと座", "Лира", "거문고자리", "Lira", "Thiên Cầm"),
    "Leo": row("Leo", "Löwe", "Leo", "Lion", "狮子座", "しし座", "Лев", "사자자리", "Leone", "Sư Tử"),
    "Tau": row("Taurus", "Stier", "Tauro", "Taureau", "金牛座", "おうし座", "Телец", "황소자리", "Toro", "Kim Ngưu"),
    "Gem": row("Gemini", "Zwillinge", "Géminis", "Gémeaux", "双子座", "ふたご座", "Близнецы", "쌍둥이자리", "Gemelli", "Song Tử"),
    "Sgr": row("Sagittarius", "Schütze", "Sagitario", "Sagittaire", "人马座", "いて座", "Стрелец", "궁수자리", "Sagittario", "Nhân Mã"),
}

# Traditional names inside designations; the rest of a name (a letter, "A", "C") follows. zh and ja write
# the planet's letter without a space.
STEMS = {
    "Alpha Centauri": row("Alpha Centauri", "Alpha Centauri", "Alfa Centauri", "Alpha du Centaure", "半人马座α", "ケンタウルス座α星", "Альфа Центавра", "알파 센타우리", "Alfa Centauri", "Alpha Centauri"),
    "Proxima Centauri": row("Proxima Centauri", "Proxima Centauri", "Próxima Centauri", "Proxima du Centaure", "比邻星", "プロキシマ・ケンタウリ", "Проксима Центавра", "프록시마 센타우리", "Proxima Centauri", "Cận Tinh"),
    "55 Cancri": row("55 Cancri", "55 Cancri", "55 Cancri", "55 Cancri", "巨蟹座55", "かに座55番星", "55 Рака", "게자리 55", "55 Cancri", "55 Cancri"),
    "Upsilon Andromedae": row("Upsilon Andromedae", "Upsilon Andromedae", "Ípsilon Andromedae", "Upsilon Andromedae", "仙女座υ", "アンドロメダ座υ星", "Ипсилон Андромеды", "안드로메다자리 입실론", "Upsilon Andromedae", "Upsilon Andromedae"),
    "51 Pegasi": row("51 Pegasi", "51 Pegasi", "51 Pegasi", "51 Pegasi", "飞马座51", "ペガスス座51番星", "51 Пегаса", "페가수스자리 51", "51 Pegasi", "51 Pegasi"),
    "Gliese": row("Gliese", "Gliese", "Gliese", "Gliese", "格利泽", "グリーゼ", "Глизе", "글리제", "Gliese", "Gliese"),
    "Tau Ceti": row("Tau Ceti", "Tau Ceti", "Tau Ceti", "Tau Ceti", "天仓五", "くじら座τ星", "Тау Кита", "고래자리 타우", "Tau Ceti", "Tau Ceti"),
    "Epsilon Eridani": row("Epsilon Eridani", "Epsilon Eridani", "Épsilon Eridani", "Epsilon Eridani", "天苑四", "エリダヌス座ε星", "Эпсилон Эридана", "에리다누스자리 엡실론", "Epsilon Eridani", "Epsilon Eridani"),
    "Kepler": row("Kepler", "Kepler", "Kepler", "Kepler", "开普勒", "ケプラー", "Кеплер", "케플러", "Kepler", "Kepler"),
}

# Sentence patterns. {name}: the object's own name; {star}: its star's; numbers are formatted by the tool.
PATTERNS = {
    "constellation_info": row(
        "{name} is a constellation: a group of stars that people joined into a picture in the sky.",
        "{name} ist ein Sternbild: eine Gruppe von Sternen, die Menschen am Himmel zu einem Bild verbunden haben.",
        "{name} es una constelación: un grupo de estrellas que la gente unió en un dibujo del cielo.",
        "{name} est une constellation : un groupe d’étoiles que l’on a reliées pour former un dessin dans le ciel.",
        "{name}是一个星座：人们把天空中的一群星星连成了一幅图画。",
        "{name}は星座です。人々が空の星をつないで絵にした星の集まりです。",
        "{name} — это созвездие: группа звёзд, которую люди соединили в рисунок на небе.",
        "{name}는 별자리입니다. 사람들이 하늘의 별들을 이어 그림으로 만든 별의 무리예요.",
        "{name} è una costellazione: un gruppo di stelle che le persone hanno unito in un disegno nel cielo.",
        "{name} là một chòm sao: một nhóm ngôi sao mà con người nối lại thành một hình vẽ trên bầu trời."),
    "constellation_area": row(
        "It covers {area} square degrees of the sky.",
        "Es bedeckt {area} Quadratgrad des Himmels.",
        "Ocupa {area} grados cuadrados del cielo.",
        "Elle couvre {area} degrés carrés du ciel.",
        "它占据天空的{area}平方度。",
        "空の{area}平方度を占めています。",
        "Оно занимает {area} квадратных градусов неба.",
        "하늘의 {area}제곱도를 차지합니다.",
        "Occupa {area} gradi quadrati del cielo.",
        "Nó chiếm {area} độ vuông trên bầu trời."),
    "constellation_systems": row(
        "Star systems with known planets here: {count}.",
        "Sternsysteme mit bekannten Planeten hier: {count}.",
        "Sistemas estelares con planetas conocidos aquí: {count}.",
        "Systèmes stellaires avec des planètes connues ici : {count}.",
        "这里已知拥有行星的恒星系统：{count}个。",
        "惑星が見つかっている恒星系の数：{count}。",
        "Звёздных систем с известными планетами здесь: {count}.",
        "행성이 알려진 항성계: {count}개.",
        "Sistemi stellari con pianeti noti qui: {count}.",
        "Số hệ sao có hành tinh đã biết ở đây: {count}."),
    "system_info": row(
        "A star system {distance} light-years away from us.",
        "Ein Sternsystem, {distance} Lichtjahre von uns entfernt.",
        "Un sistema estelar a {distance} años luz de nosotros.",
        "Un système stellaire à {distance} années-lumière de nous.",
        "一个距离我们{distance}光年的恒星系统。",
        "私たちから{distance}光年離れた恒星系です。",
        "Звёздная система в {distance} световых годах от нас.",
        "우리에게서 {distance}광년 떨어진 항성계입니다.",
        "Un sistema stellare a {distance} anni luce da noi.",
        "Một hệ sao cách chúng ta {distance} năm ánh sáng."),
    "system_counts": row(
        "Stars: {stars}. Known planets: {planets}.",
        "Sterne: {stars}. Bekannte Planeten: {planets}.",
        "Estrellas: {stars}. Planetas conocidos: {planets}.",
        "Étoiles : {stars}. Planètes connues : {planets}.",
        "恒星：{stars}颗。已知行星：{planets}颗。",
        "恒星の数：{stars}。知られている惑星の数：{planets}。",
        "Звёзд: {stars}. Известных планет: {planets}.",
        "별: {stars}개. 알려진 행성: {planets}개.",
        "Stelle: {stars}. Pianeti noti: {planets}.",
        "Số sao: {stars}. Số hành tinh đã biết: {planets}."),
    "star_info": row(
        "A star {distance} light-years away from us.",
        "Ein Stern, {distance} Lichtjahre von uns entfernt.",
        "Una estrella a {distance} años luz de nosotros.",
        "Une étoile à {distance} années-lumière de nous.",
        "一颗距离我们{distance}光年的恒星。",
        "私たちから{distance}光年離れた恒星です。",
        "Звезда в {distance} световых годах от нас.",
        "우리에게서 {distance}광년 떨어진 별입니다.",
        "Una stella a {distance} anni luce da noi.",
        "Một ngôi sao cách chúng ta {distance} năm ánh sáng."),
    "star_info_near": row(
        "One of the stars closest to the Sun.",
        "Einer der sonnennächsten Sterne.",
        "Una de las estrellas más cercanas al Sol.",
        "L’une des étoiles les plus proches du Soleil.",
        "离太阳最近的恒星之一。",
        "太陽に最も近い恒星の一つです。",
        "Одна из ближайших к Солнцу звёзд.",
        "태양에서 가장 가까운 별 가운데 하나입니다.",
        "Una delle stelle più vicine al Sole.",
        "Một trong những ngôi sao gần Mặt Trời nhất."),
    "star_type": row(
        "Spectral type {type}: {kind}",
        "Spektraltyp {type}: {kind}",
        "Tipo espectral {type}: {kind}",
        "Type spectral {type} : {kind}",
        "光谱型{type}：{kind}",
        "スペクトル型{type}：{kind}",
        "Спектральный класс {type}: {kind}",
        "분광형 {type}: {kind}",
        "Tipo spettrale {type}: {kind}",
        "Loại quang phổ {type}: {kind}"),
    "star_unknown_type": row(
        "Its spectral type has not been measured yet.",
        "Sein Spektraltyp ist noch nicht gemessen.",
        "Su tipo espectral aún no se ha medido.",
        "Son type spectral n’a pas encore été mesuré.",
        "它的光谱型还没有测定。",
        "スペクトル型はまだ測られていません。",
        "Её спектральный класс ещё не измерен.",
        "분광형은 아직 측정되지 않았습니다.",
        "Il suo tipo spettrale non è ancora stato misurato.",
        "Loại quang phổ của nó chưa được đo."),
    "planet_info": row(
        "A planet of the star {star}, discovered in {year}.",
        "Ein Planet des Sterns {star}, entdeckt {year}.",
        "Un planeta de la estrella {star}, descubierto en {year}.",
        "Une planète de l’étoile {star}, découverte en {year}.",
        "恒星{star}的一颗行星，发现于{year}年。",
        "恒星{star}の惑星で、{year}年に発見されました。",
        "Планета звезды {star}, открыта в {year} году.",
        "별 {star}의 행성으로, {year}년에 발견되었습니다.",
        "Un pianeta della stella {star}, scoperto nel {year}.",
        "Một hành tinh của ngôi sao {star}, được phát hiện năm {year}."),
    "planet_radius": row(
        "Size: {value} × the Earth's.", "Größe: {value} × die der Erde.", "Tamaño: {value} × el de la Tierra.",
        "Taille : {value} × celle de la Terre.", "大小：地球的{value}倍。", "大きさ：地球の{value}倍。",
        "Размер: {value} × размер Земли.", "크기: 지구의 {value}배.", "Dimensioni: {value} × quelle della Terra.",
        "Kích thước: {value} × Trái Đất."),
    "planet_mass": row(
        "Mass: {value} × the Earth's.", "Masse: {value} × die der Erde.", "Masa: {value} × la de la Tierra.",
        "Masse : {value} × celle de la Terre.", "质量：地球的{value}倍。", "質量：地球の{value}倍。",
        "Масса: {value} × масса Земли.", "질량: 지구의 {value}배.", "Massa: {value} × quella della Terra.",
        "Khối lượng: {value} × Trái Đất."),
    "planet_period": row(
        "One trip round its star takes {value} days.", "Eine Runde um seinen Stern dauert {value} Tage.",
        "Una vuelta alrededor de su estrella dura {value} días.", "Un tour autour de son étoile dure {value} jours.",
        "绕它的恒星转一圈需要{value}天。", "恒星のまわりを一周するのに{value}日かかります。",
        "Один оборот вокруг своей звезды занимает {value} дн.", "별을 한 바퀴 도는 데 {value}일이 걸립니다.",
        "Un giro intorno alla sua stella dura {value} giorni.", "Một vòng quanh ngôi sao của nó mất {value} ngày."),
    "planet_orbit": row(
        "{value} × Earth's distance from the Sun", "{value} × der Abstand der Erde von der Sonne",
        "{value} × la distancia de la Tierra al Sol", "{value} × la distance de la Terre au Soleil",
        "日地距离的{value}倍", "地球と太陽の距離の{value}倍", "{value} × расстояние от Земли до Солнца",
        "지구와 태양 사이 거리의 {value}배", "{value} × la distanza della Terra dal Sole",
        "{value} × khoảng cách từ Trái Đất đến Mặt Trời"),
    "planet_orbit_sentence": row(
        "Its distance from its star: {orbit}.", "Sein Abstand von seinem Stern: {orbit}.",
        "Su distancia a su estrella: {orbit}.", "Sa distance à son étoile : {orbit}.", "它到恒星的距离：{orbit}。",
        "恒星からの距離：{orbit}。", "Расстояние до звезды: {orbit}.", "별까지의 거리: {orbit}.",
        "La sua distanza dalla stella: {orbit}.", "Khoảng cách đến ngôi sao: {orbit}."),
    "planet_orbit_unknown": row(
        "Distance from its star: not measured", "Abstand von seinem Stern: nicht gemessen",
        "Distancia a su estrella: sin medir", "Distance à son étoile : non mesurée", "到恒星的距离：未测定",
        "恒星からの距離：未測定", "Расстояние до звезды: не измерено", "별까지의 거리: 측정되지 않음",
        "Distanza dalla stella: non misurata", "Khoảng cách đến ngôi sao: chưa đo"),
}

# What a spectral class means, by its first letter.
STAR_KINDS = {
    "F": row("a white-yellow star, a little hotter than the Sun.", "ein weißgelber Stern, etwas heißer als die Sonne.",
             "una estrella blanco-amarilla, algo más caliente que el Sol.", "une étoile blanc-jaune, un peu plus chaude que le Soleil.",
             "一颗黄白色的恒星，比太阳稍热。", "太陽より少し熱い、黄白色の星です。", "бело-жёлтая звезда, немного горячее Солнца.",
             "태양보다 조금 더 뜨거운 노란빛이 도는 흰 별입니다.", "una stella bianco-gialla, un po’ più calda del Sole.",
             "một ngôi sao trắng vàng, nóng hơn Mặt Trời một chút."),
    "G": row("a yellow star like our Sun.", "ein gelber Stern wie unsere Sonne.", "una estrella amarilla como nuestro Sol.",
             "une étoile jaune comme notre Soleil.", "一颗像太阳一样的黄色恒星。", "太陽のような黄色い星です。",
             "жёлтая звезда, как наше Солнце.", "우리 태양 같은 노란 별입니다.", "una stella gialla come il nostro Sole.",
             "một ngôi sao vàng giống Mặt Trời của chúng ta."),
    "K": row("an orange star, a little cooler than the Sun.", "ein orangefarbener Stern, etwas kühler als die Sonne.",
             "una estrella anaranjada, algo más fría que el Sol.", "une étoile orange, un peu plus froide que le Soleil.",
             "一颗橙色的恒星，比太阳稍冷。", "太陽より少し冷たい、オレンジ色の星です。", "оранжевая звезда, немного холоднее Солнца.",
             "태양보다 조금 차가운 주황색 별입니다.", "una stella arancione, un po’ più fredda del Sole.",
             "một ngôi sao màu cam, lạnh hơn Mặt Trời một chút."),
    "M": row("a small, cool red star.", "ein kleiner, kühler roter Stern.", "una estrella roja, pequeña y fría.",
             "une petite étoile rouge et froide.", "一颗又小又冷的红色恒星。", "小さくて冷たい赤い星です。",
             "маленькая холодная красная звезда.", "작고 차가운 붉은 별입니다.", "una stella rossa, piccola e fredda.",
             "một ngôi sao đỏ nhỏ và lạnh."),
}

# Captions of the universe scene's panels.
WORDS = {
    "Universe_choose": row("Choose a constellation", "Wähle ein Sternbild", "Elige una constelación", "Choisis une constellation",
                           "选择一个星座", "星座を選ぼう", "Выбери созвездие", "별자리를 고르세요", "Scegli una costellazione",
                           "Chọn một chòm sao"),
    "Universe_exit": row("Back to the menu?", "Zurück zum Menü?", "¿Volver al menú?", "Revenir au menu ?", "返回菜单？",
                         "メニューに戻りますか？", "Вернуться в меню?", "메뉴로 돌아갈까요?", "Tornare al menu?", "Quay lại menu?"),
    "Universe_menu": row("Menu", "Menü", "Menú", "Menu", "菜单", "メニュー", "Меню", "메뉴", "Menu", "Menu"),
    "Universe_stay": row("Stay", "Bleiben", "Quedarme", "Rester", "留下", "とどまる", "Остаться", "머무르기", "Resta", "Ở lại"),
    "Universe_play": row("Fly there", "Hinfliegen", "Volar allí", "Y aller", "飞过去", "行ってみる", "Полететь", "날아가기", "Vola lì", "Bay đến đó"),
    "Children_systems": row("Star systems", "Sternsysteme", "Sistemas estelares", "Systèmes stellaires", "恒星系统", "恒星系",
                            "Звёздные системы", "항성계", "Sistemi stellari", "Hệ sao"),
    "Children_stars": row("Stars", "Sterne", "Estrellas", "Étoiles", "恒星", "恒星", "Звёзды", "별", "Stelle", "Các ngôi sao"),
    "Children_planets": row("Planets", "Planeten", "Planetas", "Planètes", "行星", "惑星", "Планеты", "행성", "Pianeti", "Hành tinh"),
    "Children_moons": row("Moons", "Monde", "Lunas", "Lunes", "卫星", "衛星", "Спутники", "위성", "Lune", "Mặt trăng"),
}
