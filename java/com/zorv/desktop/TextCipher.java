package com.zorv.desktop;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.nio.ByteBuffer;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.util.Base64;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;

/** Enciphers a text for the server: AES-GCM under the key's SHA-256, as Base64 of nonce, text and tag. */
public final class TextCipher {
    private TextCipher() {}

    public static String encipher(String text, String key) throws GeneralSecurityException {
        byte[] secret = MessageDigest.getInstance("SHA-256").digest(key.getBytes(UTF_8));
        Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
        cipher.init(Cipher.ENCRYPT_MODE, new AesKey(secret));
        byte[] nonce = cipher.getIV();
        byte[] sealed = cipher.doFinal(text.getBytes(UTF_8));
        byte[] whole = ByteBuffer.allocate(nonce.length + sealed.length).put(nonce).put(sealed).array();
        return Base64.getEncoder().encodeToString(whole);
    }

    private static final class AesKey implements SecretKey {
        private static final long serialVersionUID = 1;

        private final byte[] bytes;

        AesKey(byte[] bytes) {
            this.bytes = bytes;
        }

        @Override
        public String getAlgorithm() {
            return "AES";
        }

        @Override
        public String getFormat() {
            return "RAW";
        }

        @Override
        public byte[] getEncoded() {
            return bytes.clone();
        }
    }
}
