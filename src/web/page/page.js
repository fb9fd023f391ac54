// The shared dashboard: draws the pictures the program sends over the WebSocket
// ('W' the whole canvas, 'T' a piece) in the order they came, shows the project's
// name and whether the devices are connected, and connects again by itself. Its
// texts come from the program, in the program's language; until they arrive the
// page has the German ones.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const context = canvas.getContext("2d");
  const lost = document.getElementById("lost");
  const project = document.getElementById("project");
  const devices = document.getElementById("devices");
  const mode = document.getElementById("mode");
  const field = document.getElementById("text");
  const key = new URLSearchParams(location.search).get("key") || "";
  let socket = null;
  let control = false;
  let connected = false;
  let labels = {
    devicesOn: "Geräte verbunden",
    devicesOff: "Geräte nicht verbunden",
    view: "Nur Ansicht",
    control: "Bedienen erlaubt",
    lost: "Verbindung zu Gaugix verloren. Neuer Versuch läuft …",
    askText: "Text senden:",
  };
  let texts = [];
  let drawing = Promise.resolve();
  let retryMs = 500;
  // The canvas point a typed text is sent to; null while no text is asked for.
  let textAt = null;
  // For tests: how many pictures were drawn.
  window.gaugixFrames = 0;

  function draw(buffer) {
    const view = new DataView(buffer);
    const kind = String.fromCharCode(view.getUint8(0));
    const a = view.getInt32(1);
    const b = view.getInt32(5);
    const png = new Blob([buffer.slice(9)], { type: "image/png" });
    drawing = drawing.then(() => createImageBitmap(png)).then((bitmap) => {
      if (kind === "W") {
        if (canvas.width !== a || canvas.height !== b) {
          canvas.width = a;
          canvas.height = b;
        }
        context.clearRect(0, 0, a, b);
        context.drawImage(bitmap, 0, 0);
      } else {
        context.clearRect(a, b, bitmap.width, bitmap.height);
        context.drawImage(bitmap, a, b);
      }
      bitmap.close();
      window.gaugixFrames++;
    }).catch(() => {});
  }

  function show() {
    mode.textContent = control ? labels.control : labels.view;
    devices.textContent = connected ? labels.devicesOn : labels.devicesOff;
    devices.className = connected ? "on" : "off";
    lost.textContent = labels.lost;
  }

  function state(message) {
    const data = JSON.parse(message);
    if ("labels" in data) {
      labels = Object.assign(labels, data.labels);
      if (labels.language)
        document.documentElement.lang = labels.language;
    }
    if ("control" in data) {
      control = data.control;
      canvas.classList.toggle("control", control);
    }
    if ("project" in data) {
      project.textContent = data.project;
      document.title = data.project + " – Gaugix";
    }
    if ("connected" in data)
      connected = data.connected;
    if ("texts" in data)
      texts = data.texts;
    show();
  }

  function connect() {
    const scheme = location.protocol === "https:" ? "wss:" : "ws:";
    const query = key ? "?key=" + encodeURIComponent(key) : "";
    socket = new WebSocket(scheme + "//" + location.host + "/ws" + query);
    socket.binaryType = "arraybuffer";
    socket.onopen = () => {
      lost.hidden = true;
      retryMs = 500;
    };
    socket.onmessage = (event) => {
      if (typeof event.data === "string")
        state(event.data);
      else
        draw(event.data);
    };
    socket.onclose = () => {
      lost.hidden = false;
      dropText();
      setTimeout(connect, retryMs);
      retryMs = Math.min(retryMs * 2, 5000);
    };
  }

  function send(message) {
    if (socket !== null && socket.readyState === WebSocket.OPEN)
      socket.send(JSON.stringify(message));
  }

  // A field over the string send's place, scaled as the canvas is; Enter sends
  // its text with the click, Escape or a click elsewhere drops it.
  function askText(area, x, y) {
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    field.style.left = area[0] * scale + "px";
    field.style.top = area[1] * scale + "px";
    field.style.width = Math.max(area[2] * scale, 80) + "px";
    field.style.height = Math.max(area[3] * scale, 24) + "px";
    field.placeholder = labels.askText;
    field.title = labels.askText;
    field.value = "";
    textAt = [x, y];
    field.hidden = false;
    field.focus();
  }

  function dropText() {
    textAt = null;
    field.hidden = true;
  }

  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && textAt !== null) {
      send({ click: textAt, text: field.value });
      dropText();
    } else if (event.key === "Escape") {
      dropText();
    }
  });
  field.addEventListener("blur", dropText);

  canvas.addEventListener("click", (event) => {
    if (!control || socket === null || socket.readyState !== WebSocket.OPEN)
      return;
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
    const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
    const area = texts.find((r) => x >= r[0] && y >= r[1] && x < r[0] + r[2] && y < r[1] + r[3]);
    if (area !== undefined)
      askText(area, x, y);
    else
      send({ click: [x, y] });
  });

  connect();
})();
