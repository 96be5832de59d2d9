// Reads the content files of the page's packages, which stay compressed in memory, in blocks that are inflated as
// they are read. A block that did not come (a package cut short) or that does not inflate to its size (a damaged one)
// fails the read with an I/O error, which the game reports with the file's name, as it does on the desktop; the
// reader that the packages come with would stop the whole program instead. Linked with --post-js and -sLZ4=1.
(() => {
  const kInputOutputError = 29;  // EIO
  LZ4.init();
  const kBlock = LZ4.CHUNK_SIZE;

  const openPackage = LZ4.loadPackage;
  LZ4.loadPackage = function (pack, preloadPlugin) {
    const data = pack.compressedData;
    // The package ends with room for the blocks last inflated; one that came short gets that room still.
    data.received = data.data.length;
    const whole = data.cachedOffset + data.cachedIndexes.length * kBlock;
    if (data.data.length < whole) {
      const room = new Uint8Array(whole);
      room.set(data.data);
      data.data = room;
    }
    return openPackage.call(this, pack, preloadPlugin);
  };

  function Fail() {
    throw new FS.ErrnoError(kInputOutputError);
  }

  // The block's bytes, inflated into the room of the least recently used one unless it is there already.
  function Block(data, index) {
    if (index >= data.sizes.length) Fail();
    const start = data.offsets[index];
    const size = data.sizes[index];
    if (start + size > data.received) Fail();
    if (!data.successes[index]) return data.data.subarray(start, start + size);
    const held = data.cachedIndexes.indexOf(index);
    if (held >= 0) return data.cachedChunks[held];
    const block = data.cachedChunks.pop();
    data.cachedChunks.unshift(block);
    data.cachedIndexes.pop();
    data.cachedIndexes.unshift(-1);  // until it has inflated
    let inflated = -1;
    try {
      inflated = LZ4.codec.uncompress(data.data.subarray(start, start + size), block);
    } catch (error) {
      // A damaged block can point outside itself.
    }
    // Only the package's last block is shorter.
    if (inflated <= 0 || (inflated !== kBlock && index !== data.sizes.length - 1)) Fail();
    data.cachedIndexes[0] = index;
    return block;
  }

  LZ4.stream_ops.read = function (stream, buffer, offset, length, position) {
    const contents = stream.node.contents;
    const data = contents.compressedData;
    length = Math.min(length, stream.node.size - position);
    let written = 0;
    while (written < length) {
      const at = contents.start + position + written;
      const block = Block(data, Math.floor(at / kBlock));
      const from = at % kBlock;
      const to = Math.min(from + length - written, kBlock);
      if (to > block.length) Fail();
      buffer.set(block.subarray(from, to), offset + written);
      written += to - from;
    }
    return Math.max(written, 0);
  };
})();
