// Reading screenshots: a PNG decoder for what Chromium writes (8-bit RGB or RGBA, not
// interlaced) and the crispness measure of pixel art scaled by whole numbers.
import zlib from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 2: 3, 6: 4 }; // PNG colour type -> channels: RGB, RGBA

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) {
    return a;
  }
  return pb <= pc ? b : c;
}

function predict(filter, left, up, upLeft, row) {
  switch (filter) {
    case 0:
      return 0;
    case 1:
      return left;
    case 2:
      return up;
    case 3:
      return (left + up) >> 1;
    case 4:
      return paeth(left, up, upLeft);
    default:
      throw new Error(`bad PNG filter ${filter} in row ${row}`);
  }
}

// Returns {width, height, data} with data RGBA, four bytes a pixel, rows top to bottom.
export function decodePng(buffer) {
  if (!buffer.subarray(0, 8).equals(SIGNATURE)) {
    throw new Error('not a PNG');
  }
  let width = 0;
  let height = 0;
  let channels = 0;
  const idat = [];
  for (let at = 8; at < buffer.length; ) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8];
      channels = CHANNELS[body[9]];
      if (depth !== 8 || !channels || body[12] !== 0) {
        throw new Error(`unsupported PNG: depth ${depth}, colour type ${body[9]}, interlace ${body[12]}`);
      }
    } else if (type === 'IDAT') {
      idat.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? out[i - channels] : 0;
      const upLeft = i >= channels ? up[i - channels] : 0;
      out[i] = (line[i] + predict(filter, left, up[i], upLeft, y)) & 0xff;
    }
  }
  const data = new Uint8Array(width * height * 4);
  for (let p = 0; p < width * height; p++) {
    for (let c = 0; c < 4; c++) {
      data[p * 4 + c] = c < channels ? rows[p * channels + c] : 0xff;
    }
  }
  return { width, height, data };
}

// Pixel art scaled by a whole factor of at least 2 device pixels comes out as blocks: a pixel at
// the edge of a colour always has a neighbour of its own colour along each axis. A smoothed
// upscale puts blended colours between the blocks, pixels that match neither neighbour.
// Returns the pixels at an edge (counted once an axis) and the lone ones among them.
export function crispness({ width, height, data }) {
  const colour = (x, y) => {
    const i = (y * width + x) * 4;
    return (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
  };
  let edges = 0;
  let lone = 0;
  const look = (here, before, after) => {
    if (here !== before || here !== after) {
      edges++;
      if (here !== before && here !== after) {
        lone++;
      }
    }
  };
  for (let y = 1; y < height - 1; y++) {
    for (let x = 1; x < width - 1; x++) {
      const here = colour(x, y);
      look(here, colour(x - 1, y), colour(x + 1, y));
      look(here, colour(x, y - 1), colour(x, y + 1));
    }
  }
  return { edges, lone, loneShare: edges ? lone / edges : 0 };
}

// The picture counts as crisp when it has art to judge (enough edges) and almost no lone pixels:
// a little allowance covers what moves or turns in the region.
export const CRISP = { minEdges: 500, maxLoneShare: 0.02 };

export function isCrisp(measure) {
  return measure.edges >= CRISP.minEdges && measure.loneShare <= CRISP.maxLoneShare;
}
