"""Texts of the cut-open models, in the ten languages of the string tables: the name of each kind of layer,
a short note on what it is made of, the title of a cutaway and the line that describes one layer.
Read by tools/make_catalogue.py (the string table) and tools/make_solar_scene.py (the layer labels)."""

# layer id -> language -> (name, note)
LAYERS = {
    "solar_core": {
        "en": ("Core", "hydrogen fuses into helium here, at 15 million degrees; this is where the Sun's light is made"),
        "de": ("Kern", "hier verschmilzt Wasserstoff bei 15 Millionen Grad zu Helium; so entsteht das Licht der Sonne"),
        "es": ("Núcleo", "aquí el hidrógeno se fusiona en helio a 15 millones de grados; así nace la luz del Sol"),
        "fr": ("Noyau", "l'hydrogène y fusionne en hélium à 15 millions de degrés ; c'est là que naît la lumière du Soleil"),
        "zh": ("核心", "氢在1500万度的高温下聚变成氦，太阳的光就在这里产生"),
        "ja": ("中心核", "1500万度の中で水素がヘリウムに核融合し、太陽の光がここで生まれます"),
        "ru": ("Ядро", "здесь при 15 миллионах градусов водород превращается в гелий; так рождается свет Солнца"),
        "ko": ("핵", "1500만 도에서 수소가 헬륨으로 핵융합하며, 태양의 빛이 여기서 만들어집니다"),
        "it": ("Nucleo", "qui l'idrogeno si fonde in elio a 15 milioni di gradi; è qui che nasce la luce del Sole"),
        "vi": ("Lõi", "hiđrô tổng hợp thành heli ở 15 triệu độ; ánh sáng của Mặt Trời được tạo ra ở đây"),
    },
    "radiative_zone": {
        "en": ("Radiative zone", "light slowly works its way outwards, bouncing from particle to particle for many thousands of years"),
        "de": ("Strahlungszone", "das Licht wandert langsam nach außen und prallt viele tausend Jahre von Teilchen zu Teilchen"),
        "es": ("Zona radiativa", "la luz avanza despacio hacia fuera, rebotando de partícula en partícula durante miles de años"),
        "fr": ("Zone radiative", "la lumière progresse lentement vers l'extérieur, rebondissant de particule en particule pendant des milliers d'années"),
        "zh": ("辐射区", "光在粒子之间来回碰撞，要花上几千年才能慢慢向外走出去"),
        "ja": ("放射層", "光は粒子にぶつかりながら、何千年もかけてゆっくり外へ進みます"),
        "ru": ("Зона излучения", "свет медленно пробирается наружу, тысячи лет отскакивая от частицы к частице"),
        "ko": ("복사층", "빛이 입자들에 부딪히며 수천 년에 걸쳐 천천히 바깥으로 나아갑니다"),
        "it": ("Zona radiativa", "la luce avanza piano verso l'esterno, rimbalzando di particella in particella per migliaia di anni"),
        "vi": ("Vùng bức xạ", "ánh sáng chậm chạp đi ra ngoài, nảy từ hạt này sang hạt khác suốt hàng nghìn năm"),
    },
    "convective_zone": {
        "en": ("Convective zone", "hot gas rises to the surface, cools and sinks again, like water boiling in a pot"),
        "de": ("Konvektionszone", "heißes Gas steigt zur Oberfläche, kühlt ab und sinkt wieder, wie kochendes Wasser im Topf"),
        "es": ("Zona convectiva", "el gas caliente sube a la superficie, se enfría y vuelve a bajar, como el agua que hierve en una olla"),
        "fr": ("Zone convective", "le gaz chaud monte à la surface, refroidit et redescend, comme l'eau qui bout dans une casserole"),
        "zh": ("对流区", "热气体升到表面，冷却后又沉下去，就像锅里沸腾的水"),
        "ja": ("対流層", "熱いガスが表面へ上がり、冷えてまた沈みます。鍋でお湯がわくのと同じです"),
        "ru": ("Конвективная зона", "горячий газ поднимается к поверхности, остывает и опускается, как кипящая вода в кастрюле"),
        "ko": ("대류층", "뜨거운 기체가 표면으로 올라가 식은 뒤 다시 가라앉습니다. 냄비에서 물이 끓는 것과 같아요"),
        "it": ("Zona convettiva", "il gas caldo sale in superficie, si raffredda e riscende, come l'acqua che bolle in una pentola"),
        "vi": ("Vùng đối lưu", "khí nóng bốc lên bề mặt, nguội đi rồi chìm xuống, giống như nước sôi trong nồi"),
    },
    "core": {
        "en": ("Core", "mostly iron and nickel, the heaviest part of the body"),
        "de": ("Kern", "vor allem Eisen und Nickel, der schwerste Teil des Körpers"),
        "es": ("Núcleo", "sobre todo hierro y níquel, la parte más pesada del astro"),
        "fr": ("Noyau", "surtout du fer et du nickel, la partie la plus lourde de l'astre"),
        "zh": ("核心", "主要由铁和镍组成，是整个天体最重的部分"),
        "ja": ("核", "おもに鉄とニッケルでできた、いちばん重い部分"),
        "ru": ("Ядро", "в основном железо и никель, самая тяжёлая часть небесного тела"),
        "ko": ("핵", "주로 철과 니켈로 이루어진 가장 무거운 부분"),
        "it": ("Nucleo", "soprattutto ferro e nichel, la parte più pesante dell'astro"),
        "vi": ("Lõi", "chủ yếu là sắt và niken, phần nặng nhất của thiên thể"),
    },
    "inner_core": {
        "en": ("Inner core", "a solid ball of iron and nickel, as hot as the surface of the Sun"),
        "de": ("Innerer Kern", "eine feste Kugel aus Eisen und Nickel, so heiß wie die Oberfläche der Sonne"),
        "es": ("Núcleo interno", "una bola sólida de hierro y níquel, tan caliente como la superficie del Sol"),
        "fr": ("Noyau interne", "une boule solide de fer et de nickel, aussi chaude que la surface du Soleil"),
        "zh": ("内核", "由铁和镍组成的固体球，和太阳表面一样热"),
        "ja": ("内核", "鉄とニッケルでできた固い球で、太陽の表面と同じくらい熱い"),
        "ru": ("Внутреннее ядро", "твёрдый шар из железа и никеля, горячий, как поверхность Солнца"),
        "ko": ("내핵", "철과 니켈로 된 단단한 공으로, 태양 표면만큼 뜨겁습니다"),
        "it": ("Nucleo interno", "una sfera solida di ferro e nichel, calda come la superficie del Sole"),
        "vi": ("Lõi trong", "một quả cầu rắn bằng sắt và niken, nóng như bề mặt Mặt Trời"),
    },
    "outer_core": {
        "en": ("Outer core", "liquid iron and nickel; its flow makes the Earth's magnetic field"),
        "de": ("Äußerer Kern", "flüssiges Eisen und Nickel; seine Strömungen erzeugen das Magnetfeld der Erde"),
        "es": ("Núcleo externo", "hierro y níquel líquidos; sus corrientes crean el campo magnético de la Tierra"),
        "fr": ("Noyau externe", "du fer et du nickel liquides ; leurs mouvements créent le champ magnétique de la Terre"),
        "zh": ("外核", "液态的铁和镍，它们的流动产生了地球的磁场"),
        "ja": ("外核", "液体の鉄とニッケル。その流れが地球の磁場をつくります"),
        "ru": ("Внешнее ядро", "жидкие железо и никель; их течения создают магнитное поле Земли"),
        "ko": ("외핵", "액체 상태의 철과 니켈로, 그 흐름이 지구의 자기장을 만듭니다"),
        "it": ("Nucleo esterno", "ferro e nichel liquidi; le loro correnti creano il campo magnetico della Terra"),
        "vi": ("Lõi ngoài", "sắt và niken lỏng; dòng chảy của chúng tạo ra từ trường của Trái Đất"),
    },
    "mantle": {
        "en": ("Mantle", "hot rock that flows very slowly, a few centimetres a year"),
        "de": ("Mantel", "heißes Gestein, das ganz langsam fließt, wenige Zentimeter im Jahr"),
        "es": ("Manto", "roca caliente que fluye muy despacio, unos centímetros al año"),
        "fr": ("Manteau", "de la roche chaude qui s'écoule très lentement, de quelques centimètres par an"),
        "zh": ("地幔", "炽热的岩石，每年只缓慢流动几厘米"),
        "ja": ("マントル", "熱い岩石で、1年に数センチというとてもゆっくりした速さで動きます"),
        "ru": ("Мантия", "горячие породы, которые очень медленно текут, на несколько сантиметров в год"),
        "ko": ("맨틀", "뜨거운 암석으로, 1년에 몇 센티미터씩 아주 천천히 흐릅니다"),
        "it": ("Mantello", "roccia calda che scorre lentissima, pochi centimetri all'anno"),
        "vi": ("Lớp phủ", "đá nóng chảy rất chậm, chỉ vài xentimét mỗi năm"),
    },
    "crust": {
        "en": ("Crust", "the thin rocky skin on the outside, where the mountains and plains are"),
        "de": ("Kruste", "die dünne Gesteinshaut außen, mit den Bergen und Ebenen"),
        "es": ("Corteza", "la fina piel de roca del exterior, donde están las montañas y las llanuras"),
        "fr": ("Croûte", "la fine peau de roche à l'extérieur, où se trouvent les montagnes et les plaines"),
        "zh": ("地壳", "外面一层薄薄的岩石外皮，山脉和平原都在这里"),
        "ja": ("地殻", "外側のうすい岩の皮で、山や平原があるところ"),
        "ru": ("Кора", "тонкая каменная оболочка снаружи, где горы и равнины"),
        "ko": ("지각", "바깥쪽의 얇은 암석 껍질로, 산과 평원이 있는 곳"),
        "it": ("Crosta", "la sottile pelle di roccia esterna, dove si trovano montagne e pianure"),
        "vi": ("Vỏ", "lớp vỏ đá mỏng bên ngoài, nơi có núi và đồng bằng"),
    },
    "giant_core": {
        "en": ("Core", "rock and ice mixed into the gas, squeezed under an enormous pressure"),
        "de": ("Kern", "Gestein und Eis, mit dem Gas vermischt und unter riesigem Druck zusammengepresst"),
        "es": ("Núcleo", "roca y hielo mezclados con el gas, apretados bajo una presión enorme"),
        "fr": ("Noyau", "de la roche et de la glace mêlées au gaz, comprimées sous une pression énorme"),
        "zh": ("核心", "岩石和冰与气体混在一起，承受着巨大的压力"),
        "ja": ("中心核", "岩石と氷がガスとまざり、ものすごい圧力でおしつぶされています"),
        "ru": ("Ядро", "камень и лёд, перемешанные с газом и сжатые огромным давлением"),
        "ko": ("핵", "암석과 얼음이 기체와 섞여 엄청난 압력으로 눌려 있습니다"),
        "it": ("Nucleo", "roccia e ghiaccio mescolati al gas, schiacciati da una pressione enorme"),
        "vi": ("Lõi", "đá và băng trộn lẫn với khí, bị nén dưới áp suất khổng lồ"),
    },
    "metallic_hydrogen": {
        "en": ("Metallic hydrogen", "hydrogen pressed so hard that it behaves like a liquid metal"),
        "de": ("Metallischer Wasserstoff", "Wasserstoff, so stark zusammengedrückt, dass er sich wie ein flüssiges Metall verhält"),
        "es": ("Hidrógeno metálico", "hidrógeno tan comprimido que se comporta como un metal líquido"),
        "fr": ("Hydrogène métallique", "de l'hydrogène si comprimé qu'il se comporte comme un métal liquide"),
        "zh": ("金属氢", "氢被压得非常紧，表现得像液态金属一样"),
        "ja": ("金属水素", "強くおしつぶされた水素で、液体の金属のようにふるまいます"),
        "ru": ("Металлический водород", "водород, сжатый так сильно, что ведёт себя как жидкий металл"),
        "ko": ("금속 수소", "너무 세게 눌려서 액체 금속처럼 행동하는 수소"),
        "it": ("Idrogeno metallico", "idrogeno così compresso da comportarsi come un metallo liquido"),
        "vi": ("Hiđrô kim loại", "hiđrô bị nén mạnh đến mức hoạt động như kim loại lỏng"),
    },
    "molecular_hydrogen": {
        "en": ("Hydrogen and helium", "gas that gets thicker and thicker with depth and has no solid surface"),
        "de": ("Wasserstoff und Helium", "Gas, das nach innen immer dichter wird; eine feste Oberfläche gibt es nicht"),
        "es": ("Hidrógeno y helio", "gas que se vuelve cada vez más denso hacia dentro y no tiene superficie sólida"),
        "fr": ("Hydrogène et hélium", "un gaz de plus en plus dense en profondeur, sans surface solide"),
        "zh": ("氢和氦", "越往深处越稠密的气体，没有坚硬的表面"),
        "ja": ("水素とヘリウム", "深くなるほど濃くなるガスで、固い地面はありません"),
        "ru": ("Водород и гелий", "газ, который с глубиной становится всё плотнее; твёрдой поверхности нет"),
        "ko": ("수소와 헬륨", "깊이 갈수록 점점 짙어지는 기체로, 단단한 표면이 없습니다"),
        "it": ("Idrogeno ed elio", "gas sempre più denso andando in profondità, senza una superficie solida"),
        "vi": ("Hiđrô và heli", "khí ngày càng đặc hơn khi xuống sâu, không có bề mặt rắn"),
    },
    "ice_mantle": {
        "en": ("Icy mantle", "a hot, thick fluid of water, ammonia and methane that scientists call ice"),
        "de": ("Eismantel", "eine heiße, dicke Flüssigkeit aus Wasser, Ammoniak und Methan, die Forscher Eis nennen"),
        "es": ("Manto helado", "un fluido caliente y espeso de agua, amoníaco y metano que los científicos llaman hielo"),
        "fr": ("Manteau de glaces", "un fluide chaud et épais d'eau, d'ammoniac et de méthane que les scientifiques appellent glace"),
        "zh": ("冰幔", "由水、氨和甲烷组成的又热又稠的流体，科学家称之为冰"),
        "ja": ("氷のマントル", "水・アンモニア・メタンでできた熱くどろどろした流体で、科学者は氷とよびます"),
        "ru": ("Ледяная мантия", "горячая густая жидкость из воды, аммиака и метана, которую учёные называют льдом"),
        "ko": ("얼음 맨틀", "물, 암모니아, 메탄으로 된 뜨겁고 걸쭉한 유체로, 과학자들은 얼음이라고 부릅니다"),
        "it": ("Mantello ghiacciato", "un fluido caldo e denso di acqua, ammoniaca e metano che gli scienziati chiamano ghiaccio"),
        "vi": ("Lớp phủ băng", "chất lỏng nóng và đặc gồm nước, amoniac và mêtan mà các nhà khoa học gọi là băng"),
    },
    "hydrogen_envelope": {
        "en": ("Hydrogen and helium", "the gas envelope; methane in it gives the planet its blue colour"),
        "de": ("Wasserstoff und Helium", "die Gashülle; das Methan darin gibt dem Planeten seine blaue Farbe"),
        "es": ("Hidrógeno y helio", "la envoltura de gas; el metano que contiene da al planeta su color azul"),
        "fr": ("Hydrogène et hélium", "l'enveloppe de gaz ; le méthane qu'elle contient donne à la planète sa couleur bleue"),
        "zh": ("氢和氦", "外层气体，其中的甲烷让这颗行星呈现蓝色"),
        "ja": ("水素とヘリウム", "外側のガスの層で、ふくまれるメタンが惑星を青く見せます"),
        "ru": ("Водород и гелий", "газовая оболочка; метан в ней придаёт планете голубой цвет"),
        "ko": ("수소와 헬륨", "바깥 기체층으로, 그 속의 메탄이 행성을 파랗게 보이게 합니다"),
        "it": ("Idrogeno ed elio", "l'involucro di gas; il metano che contiene dà al pianeta il suo colore blu"),
        "vi": ("Hiđrô và heli", "lớp vỏ khí; khí mêtan trong đó làm hành tinh có màu xanh lam"),
    },
}

# The title of a cutaway, with the body's name in the nominative.
TITLE = {
    "en": "{name}: what is inside", "de": "{name}: das Innere", "es": "{name}: el interior",
    "fr": "{name} : l'intérieur", "zh": "{name}的内部", "ja": "{name}の内部", "ru": "{name}: что внутри",
    "ko": "{name}의 내부", "it": "{name}: l'interno", "vi": "Bên trong {name}",
}

# One layer of the description: its name, how far out from the centre it reaches, what it is.
LAYER_LINE = {
    "en": "{layer} (out to {km} km from the centre): {note}.",
    "de": "{layer} (bis {km} km vom Mittelpunkt): {note}.",
    "es": "{layer} (hasta {km} km del centro): {note}.",
    "fr": "{layer} (jusqu'à {km} km du centre) : {note}.",
    "zh": "{layer}（距中心{km}公里以内）：{note}。",
    "ja": "{layer}（中心から{km} kmまで）：{note}。",
    "ru": "{layer} (до {km} км от центра): {note}.",
    "ko": "{layer} (중심에서 {km} km까지): {note}.",
    "it": "{layer} (fino a {km} km dal centro): {note}.",
    "vi": "{layer} (cách tâm tới {km} km): {note}.",
}

# The open and hide buttons of the cutaway tab.
BUTTONS = {
    "Cutaway_open": {"en": "Look inside", "de": "Hineinschauen", "es": "Ver por dentro", "fr": "Voir l'intérieur",
                     "zh": "看看内部", "ja": "中を見る", "ru": "Заглянуть внутрь", "ko": "속 들여다보기",
                     "it": "Guarda dentro", "vi": "Nhìn vào bên trong"},
    "Cutaway_close": {"en": "Back to the outside", "de": "Zurück nach außen", "es": "Volver al exterior",
                      "fr": "Retour à l'extérieur", "zh": "回到外观", "ja": "外側にもどる", "ru": "Снова снаружи",
                      "ko": "겉모습으로", "it": "Torna all'esterno", "vi": "Trở lại bên ngoài"},
    "Gallery_title": {"en": "Photos", "de": "Bilder", "es": "Fotos", "fr": "Photos", "zh": "照片", "ja": "写真",
                      "ru": "Фотографии", "ko": "사진", "it": "Foto", "vi": "Hình ảnh"},
}


def title_key(body_id):
    return f"cutaway_{body_id}_title"


def description_key(body_id):
    return f"cutaway_{body_id}_description"


def layer_key(layer_id):
    return f"cutaway_layer_{layer_id}"


def grouped(km):
    """Whole kilometres with digit groups held together by no-break spaces."""
    return f"{round(km):,}".replace(",", "\u00a0")
