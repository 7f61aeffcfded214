#!/usr/bin/env python3
"""Paints the pictures of the Solar System scene into assets/resources:

    Textures/<id>.png        an equirectangular map of every body of the catalogue (north up, longitude
                             -180° at the left edge), 1024×512 for the Sun and planets, 512×256 for moons
    Textures/saturn_ring.png a strip across Saturn's rings (left: 74 500 km, right: 137 000 km from the
                             centre) with transparency; Textures/uranus_ring.png the same for Uranus's rings
                             (41 000 to 52 000 km)
    Textures/comet.png       a comet sprite (head on the left, tail to the right)
    Textures/sun_glow.png    a soft glow to draw around the Sun
    UI/Icons/<name>.png      white line icons on transparency, 128×128

    tools/make_textures.py [--seed N] [--check]

Every picture comes from its own random stream derived from the seed and its name, so the output is
the same byte for byte on every run; --check paints into memory and reports the files that differ from
the ones on disk (exit 1), without writing. Needs python3-numpy. A body with a map from an installed
package (tools/texture_sources.json) shows that map instead; these are its fallback.
"""
import argparse
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # keep tools/ free of caches
try:
    import numpy as np
except ImportError:  # the content test skips on this code
    print("make_textures.py needs numpy (Debian: python3-numpy)", file=sys.stderr)
    sys.exit(77)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "assets", "resources")
DEFAULT_SEED = 20250312

PLANET_SIZE = (1024, 512)
MOON_SIZE = (512, 256)
ICON_SIZE = 128


# ---------------------------------------------------------------- PNG

def png(rgb_or_rgba):
    """Encodes an (h, w, 3|4) uint8 array; each row takes the filter that leaves the smallest sum."""
    a = np.ascontiguousarray(rgb_or_rgba, dtype=np.uint8)
    h, w, c = a.shape
    x = a.reshape(h, w * c).astype(np.int16)
    left = np.zeros_like(x)
    left[:, c:] = x[:, :-c]
    up = np.zeros_like(x)
    up[1:] = x[:-1]
    upleft = np.zeros_like(x)
    upleft[1:, c:] = x[:-1, :-c]
    p = left + up - upleft
    pa, pb, pc = np.abs(p - left), np.abs(p - up), np.abs(p - upleft)
    paeth = np.where((pa <= pb) & (pa <= pc), left, np.where(pb <= pc, up, upleft))
    candidates = [x, x - left, x - up, x - (left + up) // 2, x - paeth]
    filtered = [(f & 0xFF).astype(np.uint8) for f in candidates]
    cost = np.stack([np.abs(f.astype(np.int8).astype(np.int16)).sum(axis=1) for f in filtered])
    best = cost.argmin(axis=0)
    raw = bytearray()
    for row in range(h):
        raw.append(int(best[row]))
        raw += filtered[best[row]][row].tobytes()

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    colour_type = {3: 2, 4: 6}[c]
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def to_bytes(img):
    return np.clip(np.rint(img * 255.0), 0, 255).astype(np.uint8)


# ---------------------------------------------------------------- noise on the sphere

class Noise:
    """Gradient noise in 3D; sampled on the unit sphere it has no seam and no pinch at the poles."""

    def __init__(self, rng):
        self.perm = np.concatenate([rng.permutation(256)] * 2)
        g = rng.normal(size=(256, 3))
        self.grad = g / np.linalg.norm(g, axis=1, keepdims=True)
        self.offsets = rng.uniform(-100, 100, size=(16, 3))

    def __call__(self, p):
        pi = np.floor(p).astype(np.int64)
        f = p - pi
        u = f * f * f * (f * (f * 6 - 15) + 10)
        xi, yi, zi = pi[..., 0] & 255, pi[..., 1] & 255, pi[..., 2] & 255
        perm, grad = self.perm, self.grad
        out = 0.0
        corners = {}
        for dx in (0, 1):
            for dy in (0, 1):
                for dz in (0, 1):
                    h = perm[perm[perm[xi + dx] + yi + dy] + zi + dz]
                    g = grad[h]
                    d = (g[..., 0] * (f[..., 0] - dx) + g[..., 1] * (f[..., 1] - dy) + g[..., 2] * (f[..., 2] - dz))
                    corners[(dx, dy, dz)] = d
        ux, uy, uz = u[..., 0], u[..., 1], u[..., 2]

        def lerp(a, b, t):
            return a + (b - a) * t
        x00 = lerp(corners[(0, 0, 0)], corners[(1, 0, 0)], ux)
        x10 = lerp(corners[(0, 1, 0)], corners[(1, 1, 0)], ux)
        x01 = lerp(corners[(0, 0, 1)], corners[(1, 0, 1)], ux)
        x11 = lerp(corners[(0, 1, 1)], corners[(1, 1, 1)], ux)
        out = lerp(lerp(x00, x10, uy), lerp(x01, x11, uy), uz)
        return out * 1.6  # about -1..1

    def fbm(self, p, octaves=5, freq=2.0, gain=0.5):
        total, amp, norm = 0.0, 1.0, 0.0
        for o in range(octaves):
            total = total + amp * self(p * freq + self.offsets[o])
            norm += amp
            amp *= gain
            freq *= 2.0
        return total / norm


class Sphere:
    """The pixel grid of an equirectangular map and the unit vector of every pixel's centre."""

    def __init__(self, size):
        self.w, self.h = size
        lon = (np.arange(self.w) + 0.5) / self.w * 2 * np.pi - np.pi
        lat = np.pi / 2 - (np.arange(self.h) + 0.5) / self.h * np.pi
        self.lon, self.lat = np.meshgrid(lon, lat)
        cl = np.cos(self.lat)
        self.p = np.stack([cl * np.cos(self.lon), cl * np.sin(self.lon), np.sin(self.lat)], axis=-1)
        self.latd = np.degrees(self.lat)
        self.lond = np.degrees(self.lon)


def unit(lat_deg, lon_deg):
    la, lo = np.radians(lat_deg), np.radians(lon_deg)
    return np.array([np.cos(la) * np.cos(lo), np.cos(la) * np.sin(lo), np.sin(la)])


def angle_to(s, centre):
    """Angular distance (radians) of every pixel from a unit vector."""
    return np.arccos(np.clip(s.p @ centre, -1.0, 1.0))


def random_point(rng, lat_range=(-90, 90)):
    lo, hi = np.sin(np.radians(lat_range[0])), np.sin(np.radians(lat_range[1]))
    z = rng.uniform(lo, hi)
    lon = rng.uniform(-np.pi, np.pi)
    r = np.sqrt(1 - z * z)
    return np.array([r * np.cos(lon), r * np.sin(lon), z])


def colour(hex_or_rgb):
    if isinstance(hex_or_rgb, str):
        v = hex_or_rgb.lstrip("#")
        return np.array([int(v[i:i + 2], 16) for i in (0, 2, 4)], dtype=float) / 255.0
    return np.array(hex_or_rgb, dtype=float) / 255.0


def mix(a, b, t):
    t = np.asarray(t, dtype=float)[..., None] if np.ndim(t) else t
    return a + (b - a) * t


def smooth(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def ramp(stops, t):
    """Colour along sorted (position, colour) stops."""
    xs = np.array([s[0] for s in stops])
    cs = np.array([colour(s[1]) for s in stops])
    t = np.clip(t, xs[0], xs[-1])
    return np.stack([np.interp(t, xs, cs[:, k]) for k in range(3)], axis=-1)


def base(s, noise, dark, light, freq=2.0, octaves=6, contrast=1.0):
    n = noise.fbm(s.p, octaves, freq) * contrast
    return mix(colour(dark), colour(light), np.clip(0.5 + n, 0, 1))


# ---------------------------------------------------------------- surface features

def craters(img, s, rng, count, radius_deg, floor=0.82, rim=1.18, rays=0.0, lat_range=(-90, 90), power=2.2):
    """Bowls darker than the ground with a bright rim; sizes follow a steep power law (many small)."""
    rmin, rmax = radius_deg
    for _ in range(count):
        r = np.radians(rmin * (rmax / rmin) ** (rng.random() ** power))
        c = random_point(rng, lat_range)
        clat = np.arcsin(c[2])
        reach = r * (1.9 + (3.0 if rays else 0.0))
        rows = np.nonzero(np.abs(s.lat[:, 0] - clat) < reach)[0]
        if rows.size == 0:
            continue
        sub = slice(rows[0], rows[-1] + 1)
        d = np.arccos(np.clip(s.p[sub] @ c, -1, 1)) / r
        shade = np.ones_like(d)
        inside = d < 1.0
        shade[inside] = floor + (1 - floor) * 0.35 * d[inside] ** 3
        shade *= 1 + (rim - 1) * np.exp(-((d - 1.0) / 0.09) ** 2)
        ejecta = (d > 1) & (d < 1.9)
        shade[ejecta] *= 1 + (rim - 1) * 0.2 * (1.9 - d[ejecta]) / 0.9
        if rays and rng.random() < rays:
            az = np.arctan2(s.p[sub] @ np.cross(c, [0, 0, 1.0]), s.p[sub][..., 2])
            spokes = np.clip(np.cos(az * rng.integers(7, 13) + rng.uniform(0, 6)), 0, 1) ** 6
            shade *= 1 + 0.35 * spokes * np.exp(-np.maximum(d - 1, 0) / 1.6) * (d > 1)
        img[sub] *= shade[..., None]
    return img


def lines(img, s, rng, count, tint, width_deg, length_deg=(30, 120), strength=0.8, wobble=0.0, noise=None,
          centre_lat=(-90, 90), normals=None):
    """Arcs of great circles (lineae, canyons, stripes) blended towards `tint`."""
    tint = colour(tint)
    for i in range(count):
        if normals is not None:
            n = normals[i]
        else:
            n = random_point(rng)
        m = np.cross(n, random_point(rng, centre_lat))
        m /= np.linalg.norm(m)
        half = np.radians(rng.uniform(*length_deg) / 2)
        off = np.degrees(np.abs(np.arcsin(np.clip(s.p @ n, -1, 1))))
        if wobble and noise is not None:
            off = np.abs(np.degrees(np.arcsin(np.clip(s.p @ n, -1, 1))) + wobble * noise(s.p * 6 + i))
        along = np.arccos(np.clip(s.p @ m, -1, 1))
        w = width_deg * rng.uniform(0.6, 1.4)
        a = np.exp(-(off / w) ** 2) * smooth(half, half * 0.7, along) * strength
        img[:] = mix(img, tint, a)
    return img


def spot(img, s, lat, lon, radius_deg, tint, strength=1.0, stretch=1.0, soft=0.35):
    """A soft round (or, with stretch > 1, east-west oval) patch."""
    dlon = (s.lond - lon + 180) % 360 - 180
    d = np.hypot(dlon * np.cos(s.lat) / stretch, s.latd - lat) / radius_deg
    a = smooth(1.0, 1.0 - soft, d) * strength
    img[:] = mix(img, colour(tint), a)
    return d


def polar_caps(img, s, noise, north, south, tint="#f4f6f8", edge=3.0):
    n = noise.fbm(s.p, 4, 4.0) * edge * 2
    a = np.maximum(smooth(north - edge, north + edge, s.latd + n) if north else 0,
                   smooth(-south + edge, -south - edge, s.latd + n) if south else 0)
    img[:] = mix(img, colour(tint), a)
    return img


def bands(s, noise, stops, turbulence, stretch=5.0, freq=1.5, octaves=5):
    """Cloud bands of a giant planet: colour by latitude, pushed about by noise stretched east-west."""
    q = s.p * np.array([1.0, 1.0, stretch])
    t = s.latd + turbulence * noise.fbm(q, octaves, freq)
    return ramp(stops, t)


# ---------------------------------------------------------------- the bodies

def sun(s, rng, noise):
    g = noise.fbm(s.p, 3, 40.0) * 0.8  # granules
    big = noise.fbm(s.p, 3, 6.0)
    img = ramp([(-1, "#e86a12"), (-0.3, "#f58a1c"), (0.1, "#ffb12e"), (0.5, "#ffd65a"), (1, "#fff0a0")],
               g * 1.6 + big * 0.6)
    for _ in range(7):  # a few sunspots in the active belts
        lat = rng.choice([-1, 1]) * rng.uniform(8, 30)
        lon = rng.uniform(-180, 180)
        r = rng.uniform(1.2, 3.0)
        spot(img, s, lat, lon, r * 2.2, "#d8621a", 0.7, 1.4)
        spot(img, s, lat, lon, r, "#5a2408", 0.9, 1.2)
    return img


def mercury(s, rng, noise):
    img = base(s, noise, "#6f6a66", "#a9a39c", 2.5, 6, 1.3)
    img = mix(img, colour("#8a7f74"), 0.35 * smooth(0.1, 0.35, noise.fbm(s.p, 3, 1.5)))
    return craters(img, s, rng, 450, (0.5, 7), 0.85, 1.1, rays=0.08, power=3.0)


def venus(s, rng, noise):
    swirl = noise.fbm(s.p * np.array([1, 1, 2.5]), 5, 2.0)
    chevron = 0.5 * np.cos(s.lon) * np.cos(s.lat) ** 2  # the sideways "Y" of the cloud tops
    t = s.latd / 90 * 3 + chevron + swirl * 1.6
    img = ramp([(-3, "#d9b877"), (-1.5, "#ecd39c"), (-0.5, "#c9a163"), (0.5, "#efd9a8"), (1.5, "#d4ad6c"),
                (3, "#e8cf98")], t)
    img *= (0.92 + 0.1 * noise.fbm(s.p, 4, 8.0))[..., None]
    return img


def earth(s, rng, noise):
    h = noise.fbm(s.p, 7, 1.6) + 0.08 * np.cos(s.lat * 3)
    land = h > 0.06
    ocean = ramp([(-0.6, "#0b2a66"), (-0.15, "#13407f"), (0.06, "#2a6fb0")], h)
    climate = np.abs(s.latd) + 12 * noise.fbm(s.p, 4, 5.0)
    ground = ramp([(0, "#2f6b2a"), (14, "#3f7d32"), (22, "#b69a62"), (32, "#c4a872"), (42, "#4f7f3a"),
                   (58, "#416d34"), (66, "#7a7868")], climate)
    ground = mix(ground, colour("#6b5a43"), smooth(0.3, 0.5, h))
    img = np.where(land[..., None], ground, ocean)
    polar_caps(img, s, noise, 72, 68, "#f2f5f8", 4.0)
    cloud = smooth(0.05, 0.45, noise.fbm(s.p * np.array([1, 1, 2]), 6, 3.0))
    img = mix(img, colour("#ffffff"), 0.85 * cloud)
    return img


def moon(s, rng, noise):
    img = base(s, noise, "#8f8c88", "#c2beb8", 2.5, 6, 1.0)
    # The dark seas (maria) lie mostly on the near side, which faces the middle of the map.
    maria = noise.fbm(s.p, 4, 1.2) + 0.45 * smooth(100, 20, np.abs(s.lond)) * smooth(65, 20, np.abs(s.latd))
    img = mix(img, colour("#6a6866") * (0.9 + 0.15 * noise.fbm(s.p, 3, 10)[..., None]),
              0.9 * smooth(0.22, 0.4, maria))
    craters(img, s, rng, 450, (0.6, 7), 0.88, 1.08, rays=0.05, power=3.0)
    tycho = spot(img, s, -43, -11, 2.2, "#e6e3de", 0.6)
    az = np.arctan2(s.latd + 43, ((s.lond + 11 + 180) % 360 - 180) * np.cos(s.lat))
    img *= (1 + 0.3 * np.clip(np.cos(az * 9), 0, 1) ** 8 * np.exp(-tycho / 6) * (tycho > 1))[..., None]
    return img


def mars(s, rng, noise):
    img = base(s, noise, "#9c4a26", "#d2774a", 2.0, 6, 1.2)
    dark = noise.fbm(s.p, 5, 1.8) + 0.25 * smooth(40, 0, np.abs(s.latd + 12))
    img = mix(img, colour("#6a3522"), 0.6 * smooth(0.12, 0.4, dark))
    spot(img, s, 0, -130, 9, "#c98860", 0.5)   # the bright Tharsis rise
    spot(img, s, -42, 70, 14, "#d99a6c", 0.5)  # the Hellas basin
    craters(img, s, rng, 220, (0.6, 6), 0.9, 1.08, lat_range=(-80, 40))
    polar_caps(img, s, noise, 78, 80, "#f4f2ee", 3.0)
    return img


def jupiter(s, rng, noise):
    stops = [(-90, "#a89a88"), (-60, "#b9a58c"), (-45, "#d8c7a8"), (-35, "#b8916a"), (-27, "#e9dcc3"),
             (-18, "#b77f52"), (-8, "#e8d7b7"), (0, "#f1e4c8"), (7, "#d7b48a"), (13, "#a8704a"),
             (20, "#c2895c"), (26, "#efe3ca"), (33, "#c59e76"), (42, "#e2d2b4"), (55, "#b8a48a"), (90, "#a49888")]
    img = bands(s, noise, stops, 5.0, 5.0, 1.8, 6)
    img *= (0.94 + 0.08 * noise.fbm(s.p * np.array([1, 1, 4]), 4, 6.0))[..., None]
    # The Great Red Spot with its pale collar, and a few white ovals south of it.
    dlon = (s.lond - 60 + 180) % 360 - 180
    d = np.hypot(dlon * np.cos(s.lat) / 16, (s.latd + 22) / 9)
    swirl = noise(s.p * 14)
    img[:] = mix(img, colour("#f3e6cf"), 0.7 * smooth(1.45, 1.0, d) * (d > 0.9))
    img[:] = mix(img, ramp([(0, "#b34a2a"), (0.6, "#c8643c"), (1, "#d99068")], d + 0.15 * swirl), smooth(1.0, 0.85, d))
    for lon in (-40, 10, 120):
        spot(img, s, -40, lon, 3.0, "#f6efe2", 0.85, 1.6)
    return img


def saturn(s, rng, noise):
    stops = [(-90, "#b7a37a"), (-60, "#cdb98c"), (-40, "#dcc699"), (-25, "#e6d2a4"), (-12, "#d9bf8c"),
             (0, "#ecdcb2"), (10, "#dcc493"), (20, "#e9d6a8"), (32, "#d3b98a"), (45, "#dfcb9f"),
             (62, "#c7b387"), (78, "#9fa6a0"), (90, "#8d9a98")]
    img = bands(s, noise, stops, 2.0, 7.0, 1.4, 5)
    img *= (0.97 + 0.04 * noise.fbm(s.p * np.array([1, 1, 5]), 4, 6.0))[..., None]
    return img


def uranus(s, rng, noise):
    stops = [(-90, "#c3ecef"), (-50, "#b1e0e6"), (-20, "#a5d8e0"), (0, "#a0d3dc"), (25, "#9bcfd9"),
             (50, "#a4d5de"), (90, "#b8e4ea")]
    img = bands(s, noise, stops, 2.0, 6.0, 1.4, 4)
    img *= (0.985 + 0.02 * np.sin(s.lat * 18 + noise.fbm(s.p, 3, 3.0) * 2))[..., None]
    return img


def neptune(s, rng, noise):
    stops = [(-90, "#3d5fc0"), (-65, "#3456b8"), (-45, "#4168cc"), (-28, "#2f4eae"), (-10, "#3d62c8"),
             (8, "#4470d2"), (30, "#3658ba"), (55, "#3e63c4"), (90, "#3557b6")]
    img = bands(s, noise, stops, 3.0, 6.0, 1.5, 5)
    spot(img, s, -20, -30, 9, "#1d2f7a", 0.9, 1.7)          # the Great Dark Spot
    spot(img, s, -26, -14, 3.0, "#eef4ff", 0.8, 2.6)        # its bright companion cloud
    for lat, lon in ((-42, 70), (28, 140), (-55, -150), (18, -90)):
        spot(img, s, lat, lon, 2.5, "#e6eeff", 0.7, 4.0)    # streaks of high white cloud
    return img


def pluto(s, rng, noise):
    img = base(s, noise, "#9c7252", "#d4ab85", 2.5, 6, 1.2)
    # The dark red belt along the equator, west of the heart.
    belt = (smooth(22, 6, np.abs(s.latd + 5 + 14 * noise.fbm(s.p, 4, 3)))
            * smooth(25, 0, np.abs(s.lond + 65 + 20 * noise.fbm(s.p + 3, 3, 2)) - 45))
    img = mix(img, colour("#5a2e1e"), 0.85 * belt)
    # The pale heart: the classic heart curve in local east/north degrees around (15°N, 0°).
    x = (((s.lond + 180) % 360 - 180) * np.cos(s.lat)) / 26.0
    y = (s.latd - 12) / 24.0 + 0.15
    x = x + 0.05 * noise.fbm(s.p, 3, 6)
    heart = (x * x + y * y - 1) ** 3 - x * x * y ** 3
    img = mix(img, colour("#efe2d0") * (0.94 + 0.1 * noise.fbm(s.p, 4, 10)[..., None]), 0.92 * smooth(0.03, -0.08, heart))
    polar_caps(img, s, noise, 72, 0, "#c9b29a", 8.0)
    return craters(img, s, rng, 60, (0.8, 4), 0.92, 1.05, lat_range=(-60, 60))


def rocky(dark, light, count, size, freq=2.5, contrast=1.1, floor=0.82, rim=1.15, rays=0.0):
    def paint(s, rng, noise):
        img = base(s, noise, dark, light, freq, 6, contrast)
        return craters(img, s, rng, count, size, floor, rim, rays)
    return paint


def phobos(s, rng, noise):
    img = base(s, noise, "#5a4f47", "#8a7b6e", 2.0, 6, 1.2)
    lines(img, s, rng, 10, "#4a413b", 0.6, (30, 80), 0.25)  # grooves
    craters(img, s, rng, 160, (1.5, 12), 0.8, 1.15)
    d = spot(img, s, 1, -50, 25, "#62574e", 0.0)           # Stickney
    img *= np.where(d < 1, 0.8 + 0.2 * d ** 3, 1 + 0.2 * np.exp(-((d - 1) / 0.1) ** 2))[..., None]
    return img


def io(s, rng, noise):
    img = base(s, noise, "#d9c35a", "#f0e08c", 2.5, 6, 1.0)
    patches = noise.fbm(s.p, 5, 2.5)
    img = mix(img, colour("#c98a3a"), 0.7 * smooth(0.15, 0.35, patches))
    img = mix(img, colour("#f4f0d8"), 0.7 * smooth(0.2, 0.4, -patches))
    polar_caps(img, s, noise, 65, 65, "#a0734a", 12.0)
    for _ in range(30):  # volcanoes: dark centres in red or orange haloes
        c = random_point(rng, (-60, 60))
        lat, lon = np.degrees(np.arcsin(c[2])), np.degrees(np.arctan2(c[1], c[0]))
        r = rng.uniform(0.8, 2.2)
        spot(img, s, lat, lon, r * rng.uniform(2, 4), rng.choice(["#c0502a", "#d8783a", "#b8432e"]), 0.35, soft=0.9)
        spot(img, s, lat, lon, r, "#3a2416", 0.8, rng.uniform(0.7, 1.6), soft=0.6)
    d = spot(img, s, -19, -105, 16, "#c84a2c", 0.0)  # Pele's red ring
    img[:] = mix(img, colour("#c44a2c"), 0.45 * np.exp(-((d - 1 + 0.1 * noise(s.p * 8)) / 0.15) ** 2))
    return img


def europa(s, rng, noise):
    img = base(s, noise, "#b79f82", "#ece4d6", 2.0, 6, 1.3)
    img = mix(img, colour("#a27b5a"), 0.5 * smooth(0.15, 0.4, noise.fbm(s.p, 4, 2.0)))
    lines(img, s, rng, 70, "#8a5a3a", 0.5, (40, 160), 0.75, wobble=1.5, noise=noise)
    return craters(img, s, rng, 12, (1, 4), 0.9, 1.08)


def ganymede(s, rng, noise):
    img = base(s, noise, "#7b6f62", "#b7ada0", 2.0, 6, 1.0)
    dark = noise.fbm(s.p, 4, 1.4)
    grooves = 0.5 + 0.5 * np.sin(noise.fbm(s.p, 3, 3.0) * 22)
    bright = mix(colour("#bdb5a9"), colour("#cac3b7"), grooves)
    img = mix(img, bright, smooth(0.05, -0.05, dark))
    img = mix(img, colour("#5e5347"), smooth(0.12, 0.25, dark))
    polar_caps(img, s, noise, 60, 60, "#d8d6d2", 10.0)
    return craters(img, s, rng, 200, (0.6, 5), 0.97, 1.12, power=3.0)


def callisto(s, rng, noise):
    img = base(s, noise, "#4c4239", "#7a6d5f", 2.5, 6, 1.2)
    d = spot(img, s, 15, -57, 12, "#a49888", 0.6)  # Valhalla with its rings
    img[:] = mix(img, colour("#9c9081"), 0.35 * (np.cos(d * 12) > 0.7) * (d < 4))
    return craters(img, s, rng, 600, (0.5, 4), 1.15, 1.18, power=3.0)


def icy(light, dark, count, size, freq=2.5, contrast=0.9):
    def paint(s, rng, noise):
        img = base(s, noise, dark, light, freq, 6, contrast)
        return craters(img, s, rng, count, size, 0.9, 1.08)
    return paint


def mimas(s, rng, noise):
    img = base(s, noise, "#9a9996", "#d0cfcb", 2.5, 6, 1.0)
    craters(img, s, rng, 420, (1, 8), 0.85, 1.12)
    d = spot(img, s, -2, -112, 19, "#8d8c89", 0.0)  # Herschel
    img *= np.where(d < 1, 0.72 + 0.28 * d ** 3, 1 + 0.22 * np.exp(-((d - 1) / 0.08) ** 2))[..., None]
    spot(img, s, -2, -112, 2.2, "#c8c7c3", 0.7)     # its central peak
    return img


def enceladus(s, rng, noise):
    img = base(s, noise, "#d4dde6", "#fbfdff", 2.5, 6, 0.8)
    craters(img, s, rng, 120, (0.8, 4), 0.93, 1.04, lat_range=(10, 90))
    # The tiger stripes around the south pole: four parallel blue-green fractures.
    wobble = 0.012 * noise(s.p * 6)
    for k in range(4):
        off = np.abs(s.p[..., 1] + wobble - 0.11 * (k - 1.5))
        a = np.exp(-(off / 0.02) ** 2) * smooth(-55, -68, s.latd)
        img[:] = mix(img, colour("#7fa8b8"), 0.85 * a)
    return img


def tethys(s, rng, noise):
    img = base(s, noise, "#b6b5b0", "#e6e5e0", 2.5, 6, 0.9)
    craters(img, s, rng, 300, (0.8, 7), 0.88, 1.08)
    d = spot(img, s, 30, -130, 24, "#b3b2ad", 0.0)  # Odysseus
    img *= np.where(d < 1, 0.85 + 0.15 * d ** 3, 1 + 0.12 * np.exp(-((d - 1) / 0.08) ** 2))[..., None]
    lines(img, s, rng, 1, "#8f8e8a", 2.0, (200, 260), 0.6,
          normals=[unit(60, -130 + 180)])  # Ithaca Chasma
    return img


def dione(s, rng, noise):
    img = base(s, noise, "#a9a8a4", "#d4d3ce", 2.5, 6, 0.9)
    craters(img, s, rng, 320, (0.8, 6), 0.88, 1.08)
    # The bright wispy cliffs on the trailing hemisphere (around longitude -90° here).
    trailing = smooth(80, 30, np.abs(s.lond + 90))
    before = img.copy()
    lines(img, s, rng, 14, "#f6f6f3", 0.7, (20, 70), 0.8, centre_lat=(-40, 40))
    return mix(before, img, trailing)


def iapetus(s, rng, noise):
    img = base(s, noise, "#c9c3b8", "#ece8e0", 2.5, 6, 0.8)
    # Cassini Regio: the dark leading hemisphere (centred on longitude +90° here), with ragged edges.
    d = np.degrees(angle_to(s, unit(0, 90))) + 25 * noise.fbm(s.p, 4, 2.5)
    img = mix(img, colour("#4a3322") * (0.9 + 0.2 * noise.fbm(s.p, 3, 8)[..., None]), smooth(88, 62, d))
    return craters(img, s, rng, 200, (0.8, 8), 0.9, 1.1)


def titan(s, rng, noise):
    stops = [(-90, "#c98a3c"), (-40, "#d89a48"), (0, "#dea352"), (40, "#d69844"), (65, "#b87a34"), (90, "#9c6428")]
    img = bands(s, noise, stops, 6.0, 3.0, 1.2, 4)
    img *= (0.97 + 0.05 * noise.fbm(s.p, 4, 3.0))[..., None]
    return img


def miranda(s, rng, noise):
    img = base(s, noise, "#8f8f93", "#c6c6ca", 2.5, 6, 1.0)
    craters(img, s, rng, 160, (0.8, 6), 0.88, 1.1)
    for lat, lon, r in ((-30, -60, 28), (-20, 80, 30), (-60, 170, 24)):  # the coronae: ovals of ridges
        dlon = (s.lond - lon + 180) % 360 - 180
        d = np.hypot(dlon * np.cos(s.lat), (s.latd - lat) * 1.3) / r
        ridges = 0.5 + 0.5 * np.cos(d * 22 + noise(s.p * 5) * 2)
        a = smooth(1.0, 0.9, d)
        img = mix(img, mix(colour("#838388"), colour("#cfcfd3"), ridges), 0.55 * a)
    lines(img, s, rng, 3, "#5a5a5e", 0.8, (40, 90), 0.7)
    return img


def ariel(s, rng, noise):
    img = base(s, noise, "#a4a4a8", "#d6d6d9", 2.5, 6, 0.9)
    craters(img, s, rng, 220, (0.8, 5), 0.88, 1.1)
    return lines(img, s, rng, 9, "#6c6c70", 0.9, (40, 110), 0.7, centre_lat=(-70, 30))


def umbriel(s, rng, noise):
    img = base(s, noise, "#505055", "#75757b", 2.5, 6, 0.9)
    craters(img, s, rng, 320, (0.8, 7), 0.85, 1.12)
    d = spot(img, s, -8, 0, 7, "#b8b8b8", 0.0)  # Wunda's bright ring
    img[:] = mix(img, colour("#c4c4c2"), 0.85 * np.exp(-((d - 1) / 0.18) ** 2))
    return img


def titania(s, rng, noise):
    img = base(s, noise, "#8e8279", "#c2b6ac", 2.5, 6, 1.0)
    craters(img, s, rng, 300, (0.8, 6), 0.86, 1.12)
    return lines(img, s, rng, 5, "#5f5650", 0.9, (50, 140), 0.65)


def oberon(s, rng, noise):
    img = base(s, noise, "#6d5e55", "#a69283", 2.5, 6, 1.0)
    return craters(img, s, rng, 380, (0.8, 7), 0.7, 1.18, rays=0.1)


def triton(s, rng, noise):
    img = base(s, noise, "#b39a8e", "#e0cdbf", 2.0, 6, 1.0)
    # "Cantaloupe" terrain: dimpled cells in the north-west.
    cells = np.abs(noise.fbm(s.p, 3, 14.0))
    img = mix(img, colour("#a89689"), 0.3 * smooth(0.12, 0.0, cells) * smooth(-20, 10, s.latd) * smooth(0, -60, s.lond))
    # The pale pink southern cap with dark plume streaks.
    cap = smooth(-5, -25, s.latd + 8 * noise.fbm(s.p, 3, 3))
    img = mix(img, colour("#f0d9cf"), 0.85 * cap)
    streaks = smooth(0.2, 0.5, noise.fbm(s.p * np.array([3, 3, 1]), 3, 4.0)) * cap
    img = mix(img, colour("#8a6c5e"), 0.3 * streaks)
    return img


def charon(s, rng, noise):
    img = base(s, noise, "#86807b", "#b5aea8", 2.5, 6, 1.0)
    craters(img, s, rng, 160, (0.8, 6), 0.88, 1.12)
    lines(img, s, rng, 2, "#6a625c", 1.2, (80, 140), 0.6, centre_lat=(-10, 10))  # the equatorial chasms
    polar_caps(img, s, noise, 74, 0, "#7a4a36", 10.0)  # Mordor Macula
    return img


BODIES = {
    "sun": (sun, PLANET_SIZE),
    "mercury": (mercury, PLANET_SIZE),
    "venus": (venus, PLANET_SIZE),
    "earth": (earth, PLANET_SIZE),
    "moon": (moon, MOON_SIZE),
    "mars": (mars, PLANET_SIZE),
    "phobos": (phobos, MOON_SIZE),
    "deimos": (rocky("#7e6f62", "#a8978a", 60, (1.5, 8), 1.5, 0.8, 0.9, 1.06), MOON_SIZE),
    "jupiter": (jupiter, PLANET_SIZE),
    "io": (io, MOON_SIZE),
    "europa": (europa, MOON_SIZE),
    "ganymede": (ganymede, MOON_SIZE),
    "callisto": (callisto, MOON_SIZE),
    "saturn": (saturn, PLANET_SIZE),
    "mimas": (mimas, MOON_SIZE),
    "enceladus": (enceladus, MOON_SIZE),
    "tethys": (tethys, MOON_SIZE),
    "dione": (dione, MOON_SIZE),
    "rhea": (icy("#e0ddd7", "#a7a49f", 500, (0.8, 7), 2.5, 0.9), MOON_SIZE),
    "titan": (titan, MOON_SIZE),
    "iapetus": (iapetus, MOON_SIZE),
    "uranus": (uranus, PLANET_SIZE),
    "miranda": (miranda, MOON_SIZE),
    "ariel": (ariel, MOON_SIZE),
    "umbriel": (umbriel, MOON_SIZE),
    "titania": (titania, MOON_SIZE),
    "oberon": (oberon, MOON_SIZE),
    "neptune": (neptune, PLANET_SIZE),
    "triton": (triton, MOON_SIZE),
    "pluto": (pluto, PLANET_SIZE),
    "charon": (charon, MOON_SIZE),
}


# ---------------------------------------------------------------- rings and sprites

def ring_strip(rng, noise, width, height, inner_km, outer_km, parts):
    """An RGBA strip across a ring system, inner edge at the left; `parts(r_km)` gives colour and opacity."""
    r = inner_km + (np.arange(width) + 0.5) / width * (outer_km - inner_km)
    rgb, alpha = parts(r, rng)
    img = np.zeros((height, width, 4))
    img[..., :3] = rgb[None, :, :]
    img[..., 3] = alpha[None, :]
    return img


def saturn_ring_parts(r, rng):
    ringlets = 1 + 0.12 * np.sin(r / 37.0) * np.sin(r / 113.0) + 0.06 * rng.standard_normal(r.size).cumsum() / 40
    ringlets = np.clip(ringlets, 0.75, 1.25)
    alpha = np.zeros_like(r)
    c_ring = (r >= 74658) & (r < 92000)
    b_ring = (r >= 92000) & (r < 117580)
    a_ring = (r >= 122170) & (r < 136775)
    alpha[c_ring] = 0.22
    alpha[b_ring] = 0.75 + 0.2 * smooth(92000, 104000, r[b_ring])
    alpha[a_ring] = 0.6
    alpha[(r >= 117580) & (r < 122170)] = 0.04  # the Cassini division, nearly empty
    alpha[(r >= 133423) & (r < 133745)] = 0.0   # the Encke gap
    alpha[(r >= 136487) & (r < 136522)] = 0.0   # the Keeler gap
    alpha = np.clip(alpha * ringlets, 0, 1)
    rgb = ramp([(74000, "#6f6558"), (92000, "#9a8a72"), (100000, "#e2d2b0"), (117580, "#d9c7a3"),
                (122170, "#a49682"), (136775, "#c3b59b")], r) * ringlets[:, None]
    return np.clip(rgb, 0, 1), alpha


def uranus_ring_parts(r, rng):
    # Radius (km) and width (km) of the nine main rings; drawn at least 2 pixels wide to be seen.
    rings = [(41837, 2), (42234, 2), (42571, 2), (44718, 8), (45661, 8), (47176, 2), (47627, 4),
             (48300, 6), (51149, 60)]
    px = (r[1] - r[0])
    alpha = np.zeros_like(r)
    for radius, width in rings:
        w = max(width, 2.5 * px)
        alpha = np.maximum(alpha, (0.85 if width == 60 else 0.55) * np.exp(-((r - radius) / (w / 2)) ** 2))
    rgb = np.tile(colour("#9a9a9e"), (r.size, 1))
    return rgb, alpha


def comet(rng, noise):
    w, h = 512, 256
    y, x = np.mgrid[0:h, 0:w] + 0.5
    hx, hy = 72.0, h / 2
    dx, dy = (x - hx) / w, (y - hy) / h
    head = np.exp(-((x - hx) ** 2 + (y - hy) ** 2) / (2 * 9.0 ** 2))
    coma = np.exp(-np.hypot(x - hx, y - hy) / 26.0)
    along = np.clip(dx, 0, None)
    spread = 0.03 + 0.35 * along  # the tail widens away from the Sun
    n = noise(np.stack([x / 40.0, y / 40.0, np.zeros_like(x)], axis=-1))
    dust = np.exp(-((dy - 0.12 * along ** 1.5) / spread) ** 2) * np.exp(-along / 0.3) * (dx > 0) * (0.85 + 0.3 * n)
    ion = np.exp(-(dy / (0.012 + 0.04 * along)) ** 2) * np.exp(-along / 0.35) * (dx > 0)
    fade = smooth(0, 30, np.minimum(y, h - y)) * smooth(0, 140, w - x)
    a = np.clip(np.maximum.reduce([head, 0.8 * coma, 0.7 * dust, 0.6 * ion]) * fade, 0, 1)
    rgb = np.zeros((h, w, 3))
    rgb[:] = colour("#fff8ea")
    rgb = mix(rgb, colour("#f2dcae"), np.clip(dust * 1.2, 0, 1) * (1 - head))
    rgb = mix(rgb, colour("#9cc8ff"), np.clip(ion - dust, 0, 1) * (1 - head))
    return np.concatenate([rgb, a[..., None]], axis=-1)


def sun_glow(rng, noise):
    n = 256
    y, x = np.mgrid[0:n, 0:n] + 0.5
    r = np.hypot(x - n / 2, y - n / 2) / (n / 2)
    a = np.clip((np.exp(-r * 4.0) * 0.9 + np.exp(-r * 1.6) * 0.35) * smooth(1.0, 0.8, r), 0, 1)
    rgb = np.zeros((n, n, 3))
    rgb[:] = mix(colour("#ffe7a8"), colour("#ff9a3a"), smooth(0.0, 0.8, r))
    return np.concatenate([rgb, a[..., None]], axis=-1)


# ---------------------------------------------------------------- icons

class Canvas:
    """Anti-aliased white line art on a transparent square, drawn from distances (in pixels)."""

    def __init__(self, size=ICON_SIZE, stroke=8.0):
        self.n = size
        self.stroke = stroke
        y, x = np.mgrid[0:size, 0:size] + 0.5
        self.x, self.y = x, y
        self.alpha = np.zeros((size, size))

    def cover(self, d):
        return np.clip(0.5 - d, 0, 1)

    def add(self, d):
        self.alpha = np.maximum(self.alpha, self.cover(d))

    def erase(self, d):
        self.alpha = np.minimum(self.alpha, 1 - self.cover(d))

    def seg_dist(self, ax, ay, bx, by):
        px, py = self.x - ax, self.y - ay
        vx, vy = bx - ax, by - ay
        t = np.clip((px * vx + py * vy) / (vx * vx + vy * vy), 0, 1)
        return np.hypot(px - t * vx, py - t * vy)

    def line(self, ax, ay, bx, by, w=None):
        self.add(self.seg_dist(ax, ay, bx, by) - (w or self.stroke) / 2)

    def polyline(self, pts, closed=False, w=None):
        seq = pts + [pts[0]] if closed else pts
        for a, b in zip(seq, seq[1:]):
            self.line(*a, *b, w=w)

    def circle(self, cx, cy, r, w=None):
        self.add(np.abs(np.hypot(self.x - cx, self.y - cy) - r) - (w or self.stroke) / 2)

    def disc(self, cx, cy, r):
        self.add(np.hypot(self.x - cx, self.y - cy) - r)

    def arc(self, cx, cy, r, a0, a1, w=None):
        """Angles in degrees, counter-clockwise on screen from the right."""
        ang = np.degrees(np.arctan2(-(self.y - cy), self.x - cx)) % 360
        span = (a1 - a0) % 360
        inside = ((ang - a0) % 360) <= span
        d_ring = np.abs(np.hypot(self.x - cx, self.y - cy) - r)
        ends = [(cx + r * np.cos(np.radians(a)), cy - r * np.sin(np.radians(a))) for a in (a0, a1)]
        d_end = np.minimum(*[np.hypot(self.x - ex, self.y - ey) for ex, ey in ends])
        self.add(np.where(inside, d_ring, d_end) - (w or self.stroke) / 2)

    def ellipse(self, cx, cy, rx, ry, w=None, dashes=0):
        # Distance to an ellipse, approximated by scaling the gradient of its implicit function.
        dx, dy = self.x - cx, self.y - cy
        f = np.hypot(dx / rx, dy / ry)
        g = np.hypot(dx / rx ** 2, dy / ry ** 2) / np.maximum(f, 1e-6)
        d = np.abs(f - 1) / np.maximum(g, 1e-6)
        if dashes:
            ang = np.arctan2(dy / ry, dx / rx)
            d = np.where(np.cos(ang * dashes) > -0.1, d, 1e3)
        self.add(d - (w or self.stroke) / 2)

    def triangle(self, pts):
        """A filled triangle with slightly rounded corners."""
        (x0, y0), (x1, y1), (x2, y2) = pts
        def side(ax, ay, bx, by):
            return (bx - ax) * (self.y - ay) - (by - ay) * (self.x - ax)
        s0, s1, s2 = side(x0, y0, x1, y1), side(x1, y1, x2, y2), side(x2, y2, x0, y0)
        inside = ((s0 >= 0) & (s1 >= 0) & (s2 >= 0)) | ((s0 <= 0) & (s1 <= 0) & (s2 <= 0))
        d = np.minimum.reduce([self.seg_dist(x0, y0, x1, y1), self.seg_dist(x1, y1, x2, y2),
                               self.seg_dist(x2, y2, x0, y0)])
        self.add(np.where(inside, -d, d) - 2.0)

    def rgba(self):
        img = np.ones((self.n, self.n, 4))
        img[..., 3] = self.alpha
        return img


def play(c, x0, cx, h):
    c.triangle([(x0, cx - h), (x0, cx + h), (x0 + h * 1.55, cx)])


def icon_speed(count):
    def draw():
        c = Canvas()
        if count == 0:
            c.add(np.maximum(np.abs(c.x - 46) - 9, np.abs(c.y - 64) - 34))
            c.add(np.maximum(np.abs(c.x - 82) - 9, np.abs(c.y - 64) - 34))
            return c.rgba()
        h = {1: 34, 2: 26, 3: 20}[count]
        width = h * 1.55
        gap = -h * 0.25
        total = count * width + (count - 1) * gap
        x0 = 64 - total / 2
        for i in range(count):
            play(c, x0 + i * (width + gap), 64, h)
        return c.rgba()
    return draw


def icon_orbit(on):
    def draw():
        c = Canvas(stroke=6.0)
        c.ellipse(64, 64, 50, 26, dashes=0 if on else 9)
        c.disc(64, 64, 11)
        c.disc(104, 50, 9)  # a planet on its path
        if not on:
            c.erase(c.seg_dist(22, 110, 106, 18) - 9)
            c.line(22, 110, 106, 18, w=8)
        return c.rgba()
    return draw


def icon_search():
    c = Canvas(stroke=10.0)
    c.circle(54, 54, 30)
    c.line(77, 77, 108, 108, w=14)
    return c.rgba()


def icon_info():
    c = Canvas(stroke=8.0)
    c.circle(64, 64, 52)
    c.disc(64, 38, 7)
    c.line(64, 58, 64, 94, w=12)
    return c.rgba()


def icon_children():
    c = Canvas(stroke=6.0)
    c.disc(56, 70, 28)
    c.arc(56, 70, 46, 10, 150, w=4)
    c.disc(104, 54, 10)   # two moons around their planet
    c.disc(26, 30, 8)
    c.erase(np.hypot(c.x - 104, c.y - 54) - 16)
    c.erase(np.hypot(c.x - 26, c.y - 30) - 14)
    c.disc(104, 54, 10)
    c.disc(26, 30, 8)
    return c.rgba()


def icon_back():
    c = Canvas(stroke=11.0)
    c.line(28, 64, 104, 64)
    c.polyline([(62, 28), (28, 64), (62, 100)])
    return c.rgba()


def icon_close():
    c = Canvas(stroke=11.0)
    c.line(32, 32, 96, 96)
    c.line(96, 32, 32, 96)
    return c.rgba()


def icon_camera_reset():
    c = Canvas(stroke=8.0)
    c.arc(64, 64, 42, 120, 60)  # most of a circle, open at the top right
    ax, ay = 64 + 42 * np.cos(np.radians(60)), 64 - 42 * np.sin(np.radians(60))
    c.triangle([(ax - 16, ay - 10), (ax + 12, ay - 16), (ax + 4, ay + 14)])  # the arrow head
    c.circle(64, 64, 12, w=6)
    c.disc(64, 64, 4)
    return c.rgba()


ICONS = {
    "speed_pause": icon_speed(0), "speed_1x": icon_speed(1), "speed_10x": icon_speed(2), "speed_100x": icon_speed(3),
    "orbit_on": icon_orbit(True), "orbit_off": icon_orbit(False), "search": icon_search, "info": icon_info,
    "children": icon_children, "back": icon_back, "close": icon_close, "camera_reset": icon_camera_reset,
}


# ---------------------------------------------------------------- run

def stream(seed, name):
    rng = np.random.default_rng([seed, zlib.crc32(name.encode("utf-8"))])
    return rng, Noise(rng)


def paint_all(seed, only=""):
    files = {}
    for body, (paint, size) in BODIES.items():
        if only not in f"Textures/{body}":
            continue
        rng, noise = stream(seed, body)
        img = paint(Sphere(size), rng, noise)
        files[f"Textures/{body}.png"] = png(to_bytes(img))
    extras = {
        "saturn_ring": lambda rng, noise: ring_strip(rng, noise, 1024, 16, 74500, 137000, saturn_ring_parts),
        "uranus_ring": lambda rng, noise: ring_strip(rng, noise, 512, 8, 41000, 52000, uranus_ring_parts),
        "comet": comet,
        "sun_glow": sun_glow,
    }
    for name, paint in extras.items():
        if only not in f"Textures/{name}":
            continue
        files[f"Textures/{name}.png"] = png(to_bytes(paint(*stream(seed, name))))
    for name, draw in ICONS.items():
        if only not in f"UI/Icons/{name}":
            continue
        files[f"UI/Icons/{name}.png"] = png(to_bytes(draw()))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    parser.add_argument("--only", default="", help="only files whose path contains this text")
    args = parser.parse_args()
    files = paint_all(args.seed, args.only)
    if args.check:
        differ = []
        for rel, data in files.items():
            path = os.path.join(RESOURCES, rel)
            if not os.path.isfile(path) or open(path, "rb").read() != data:
                differ.append(rel)
        for rel in differ:
            print("differs:", rel, file=sys.stderr)
        print(f"{len(files) - len(differ)} of {len(files)} pictures as on disk")
        return 1 if differ else 0
    for rel, data in sorted(files.items()):
        path = os.path.join(RESOURCES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    total = sum(len(d) for d in files.values())
    print(f"{len(files)} pictures, {total / 1e6:.1f} MB, under {os.path.relpath(RESOURCES, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
