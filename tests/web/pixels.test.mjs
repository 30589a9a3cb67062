// The screenshot tools on pictures made here: a crisp upscale must pass and a smoothed one of the
// same art must fail, or the browser test's crispness check proves nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import zlib from 'node:zlib';

import { crispness, decodePng, isCrisp } from './pixels.mjs';

const PALETTE = [
  [18, 22, 40],
  [240, 130, 20],
  [50, 200, 150],
  [235, 235, 235],
  [160, 40, 240],
];

// Art of ART x ART pixels with colours in patches, as sprites have, not noise.
const ART = 48;
function artColour(x, y) {
  return PALETTE[(Math.floor(x / 3) * 7 + Math.floor(y / 2) * 3 + ((x * y) % 4 === 0 ? 1 : 0)) % PALETTE.length];
}

function picture(width, height, colourAt) {
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const [r, g, b] = colourAt(x, y);
      data.set([r, g, b, 255], (y * width + x) * 4);
    }
  }
  return { width, height, data };
}

// Nearest-neighbour upscale by `factor`, the art starting `offset` device pixels in (a fraction
// stands for art placed between device pixels).
function nearest(factor, offset) {
  const size = Math.floor(ART * factor);
  return picture(size, size, (x, y) => {
    const ax = Math.min(ART - 1, Math.max(0, Math.floor((x + 0.5 - offset) / factor)));
    const ay = Math.min(ART - 1, Math.max(0, Math.floor((y + 0.5 - offset) / factor)));
    return artColour(ax, ay);
  });
}

// Bilinear upscale by `factor`: what a canvas with image smoothing left on draws.
function smoothed(factor) {
  const size = ART * factor;
  const clamp = (v) => Math.min(ART - 1, Math.max(0, v));
  return picture(size, size, (x, y) => {
    const fx = (x + 0.5) / factor - 0.5;
    const fy = (y + 0.5) / factor - 0.5;
    const x0 = Math.floor(fx);
    const y0 = Math.floor(fy);
    const tx = fx - x0;
    const ty = fy - y0;
    const corners = [
      [artColour(clamp(x0), clamp(y0)), (1 - tx) * (1 - ty)],
      [artColour(clamp(x0 + 1), clamp(y0)), tx * (1 - ty)],
      [artColour(clamp(x0), clamp(y0 + 1)), (1 - tx) * ty],
      [artColour(clamp(x0 + 1), clamp(y0 + 1)), tx * ty],
    ];
    return [0, 1, 2].map((c) => Math.round(corners.reduce((sum, [rgb, w]) => sum + rgb[c] * w, 0)));
  });
}

test('crispness tells nearest-neighbour pixel art from a smoothed or blank picture', () => {
  const cases = [
    { name: 'x2 on the device grid', image: nearest(2, 0), crisp: true },
    { name: 'x2 half a device pixel off the grid', image: nearest(2, 0.5), crisp: true },
    { name: 'x2 a third of a pixel off', image: nearest(2, 1 / 3), crisp: true },
    { name: 'x4', image: nearest(4, 1), crisp: true },
    { name: 'x2 smoothed', image: smoothed(2), crisp: false },
    { name: 'x4 smoothed', image: smoothed(4), crisp: false },
    { name: 'x1: art pixels are single device pixels', image: nearest(1, 0), crisp: false },
    { name: 'one flat colour: nothing to judge', image: picture(96, 96, () => PALETTE[0]), crisp: false },
  ];
  for (const { name, image, crisp } of cases) {
    const measure = crispness(image);
    assert.equal(isCrisp(measure), crisp, `${name}: ${JSON.stringify(measure)}`);
  }
});

function chunk(type, body) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  // The decoder does not check CRCs; any four bytes stand in.
  return Buffer.concat([length, Buffer.from(type, 'latin1'), body, Buffer.alloc(4)]);
}

// Encodes with a different filter on each row so that every filter is decoded.
function encodePng({ width, height, data }, channels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = channels === 4 ? 6 : 2;
  const stride = width * channels;
  const rows = [];
  const pixelRow = (y) => {
    const row = Buffer.alloc(stride);
    for (let x = 0; x < width; x++) {
      for (let c = 0; c < channels; c++) {
        row[x * channels + c] = data[(y * width + x) * 4 + c];
      }
    }
    return row;
  };
  for (let y = 0; y < height; y++) {
    const filter = y % 5;
    const row = pixelRow(y);
    const up = y > 0 ? pixelRow(y - 1) : Buffer.alloc(stride);
    const line = Buffer.alloc(stride + 1);
    line[0] = filter;
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? row[i - channels] : 0;
      const upLeft = i >= channels ? up[i - channels] : 0;
      const p = left + up[i] - upLeft;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up[i]), Math.abs(p - upLeft)];
      const paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up[i] : upLeft;
      const predictor = [0, left, up[i], (left + up[i]) >> 1, paeth][filter];
      line[i + 1] = (row[i] - predictor) & 0xff;
    }
    rows.push(line);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

test('decodePng reads RGB and RGBA pictures through every row filter', () => {
  const image = smoothed(2);
  for (let i = 3; i < image.data.length; i += 4) {
    image.data[i] = (i * 37) & 0xff;
  }
  for (const channels of [3, 4]) {
    const decoded = decodePng(encodePng(image, channels));
    assert.equal(decoded.width, image.width);
    assert.equal(decoded.height, image.height);
    const expected = Uint8Array.from(image.data, (v, i) => (channels === 3 && i % 4 === 3 ? 255 : v));
    assert.deepEqual(decoded.data, expected, `${channels} channels`);
  }
  assert.throws(() => decodePng(Buffer.from('not a picture at all')), /not a PNG/);
});
